// The fixture of scenarios in the world. Everything in it happens through real messages and touches.
#pragma once

#include <string>

#include "support/game_test.h"
#include "world/map/path_find.h"

class gameActorPlayer;

// A test starts in the town "C001" with the hero on open paving (columns 24 to 32 of rows 31 to 36), no busy
// indicator, and no request waiting in `server`.
class WorldTest : public GameTest {
protected:
    using Cell = pathFind::PathPoint;

    static constexpr int kHeroId = 1000;
    static constexpr const char* kHeroName = "Aldric";
    static constexpr Cell kStart{28, 33};

    // What the server says of the hero. Change it, then call sendProperties().
    struct Hero {
        std::string name = kHeroName;
        std::string guild;
        int sex = 0;
        int job = 0;  // 0 warrior, 1 wizard, 2 taoist
        int level = 50;
        int vipLevel = 0;
        int gold = 100'000;
        int ingots = 1000;
        int hp = 800, maxHp = 1000;
        int mp = 300, maxMp = 400;
        int exp = 2500, maxExp = 10'000;
        int fightPower = 3200;
    };

    // A player, monster or NPC to bring into view: addMonster({.id = 7, .cell = {30, 33}, .name = "Goblin"})
    struct Actor {
        int id = 0;
        Cell cell;
        std::string name;
        int look = 1;  // a player's cloth and weapon
        int direction = 4;
        int hp = 100, maxHp = 100;
        uint32_t status = 0;
        int sex = 0;
        std::string guild;
        int stepMilliseconds = 400;
    };

    // Calls enterTown(). A fixture that must act before, or wants the requests sent on entering, overrides
    // it.
    void SetUp() override;
    void enterTown();

    void sendProperties();
    void sendName();
    void setLevel(int level);
    void setJob(int job);
    void setHp(int hp, int mp);
    void setMoney(int gold, int ingots);

    void addPlayer(const Actor& actor);
    void addMonster(const Actor& actor);
    void addNpc(const Actor& actor);
    void addDrop(int id, Cell cell, const std::string& name = "Healing Potion", int ownerId = 0);
    void removeActor(int id);

    // Clears the view, moves the hero and waits until the map is loaded. Every sample map is at hand.
    void changeMap(const std::string& code, Cell cell, const std::string& name = {});
    // The baked tree that the resource server would serve.
    static std::string servedFolder();

    engine::Vec2 screenPointOf(Cell cell) const;
    void tapCell(Cell cell);
    // On the figure's chest.
    void tapActor(int id);
    // Answers every step with "+GOOD" until the hero stands. Returns the cells stepped on.
    std::vector<Cell> confirmSteps(float atMostSeconds = 60);
    // Lets the pictures of the map and the actors arrive; call it before game.picture().
    void settle();

    gameActorPlayer& heroActor() const;
    Cell heroCell() const;

    Hero hero;

private:
    void sendInView(const Actor& actor, uint32_t kindWord, const std::string& plateText);
    void waitForMap(const std::string& code);
};
