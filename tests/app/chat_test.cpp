// Chat against the stand-in server.
#include "social/chat/chat_mgr.h"
#include "support/standin_test.h"

namespace {

class StandinChat : public StandinTest {
protected:
    // The container must be on the screen as well as the text in it, so the same words elsewhere
    // do not end the wait.
    void waitForText(std::string_view text, const char* within, float seconds = 5) {
        game.runUntil([&] { return game.shows(within) && game.showsText(text, within); }, seconds);
    }
};

TEST_F(StandinChat, LinesAreEchoedAnsweredAndBroadcast) {
    reachWorld();
    ChatMgr::Inst()->CreateChatLayer();
    game.run(0.5f);
    game.fill("chat_input", "Hello, world");
    game.tap("btn_send");
    waitForText("Hello, world", "chat_view");

    game.tap("btn_trumpet");
    game.tap("chat_trumpet_ui/btn_1");
    game.fill("trumpet_input", "Hear ye");
    game.tap("chat_trumpet_ui/btn_2");
    waitForText("Hear ye", "text_bg");

    // The first pair spells out its type so that the second can be a bare brace list. The two
    // answers differ, so the line left by the first partner cannot satisfy the wait for the
    // second.
    for (const auto& [partner, answer] :
         {std::pair{"Torvald", "Well met"}, {"Nobody", "Nobody is offline"}}) {
        ChatMgr::Inst()->StartPrivateChat(partner);
        game.fill("chat_input", "Hi");
        game.tap("btn_send");
        waitForText(answer, "chat_view");
        game.run(3);
    }

    game.tap("state_1_0");
    // Nothing the test does brings this line about, so it gets 45 seconds instead of the usual 5.
    waitForText("[Dragon Sword]", "chat_view", 45);
    game.tapText("[Dragon Sword]", "chat_view");
    waitForText("Dragon Sword", "equip_tip");
    game.picture("standin_chat");
}

TEST_F(StandinChat, TheGuildTabOpensOnWhatMembersSaidBefore) {
    reachWorld();
    ChatMgr::Inst()->CreateChatLayer();
    game.run(0.5f);
    game.tap("state_3_0");
    // The test sends nothing itself, so the line can only come from what was said earlier.
    waitForText("Old Graves tonight", "chat_view");
    EXPECT_TRUE(game.showsText("Old Graves tonight", "chat_view") && game.showsText("Marigold", "chat_view"));
    game.picture("standin_chat_guild");
}

}  // namespace
