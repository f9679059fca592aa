// The guilds of the realm: a registry of guilds with their members and applicants, founding, joining,
// positions, leaving and dissolving. Every request that needs a position is checked against it.
#pragma once

#include <string>
#include <vector>

#include "standin/server/module.h"

namespace standin {

struct GuildMember {
    std::string name;
    int job = 0;
    int level = 1;
    int position = 5;  // 1 master, and the higher the lower
    int merit = 0;
    int power = 0;
    bool online = false;
};

struct GuildApplicantEntry {
    std::string name;
    int job = 0;
    int level = 1;
    int power = 0;
};

// A boss that the guild may fight, at the hour its master sets.
struct GuildBoss {
    int number = 0;  // from 1
    std::string name;
    int level = 0;
    int figure = 0;
    int guildLevel = 1;  // needed to fight it
    int hour = 21;
    // Both follow from the hour and the realm's calendar: open for half an hour from the hour, fought after
    // it.
    int state = 1;  // 1 waiting, 2 open, 3 fought
    double secondsLeft = 0;
    long long openUntil = 0;  // on the calendar, when the console opened it out of its hour
    std::string description;
    std::string drops;  // type ids joined by "#"
};

// A way to donate, with the times each member has left.
struct GuildDonation {
    int kind = 0;
    int currency = 1;  // 1 gold, 2 ingots
    int price = 0;
    int progress = 0;
    int merit = 0;
    int timesLeft = 0;
};

struct Guild {
    std::string name;
    int level = 1;
    bool acceptsAtOnce = false;
    std::string notice;
    std::string introduction;
    std::vector<std::string> allies;
    std::vector<std::string> enemies;  // "name*seconds"
    std::vector<GuildMember> members;
    std::vector<GuildApplicantEntry> applicants;
    int funds = 0;
    int progress = 0;
    bool dissolving = false;
    double dissolveSeconds = 0;
    std::vector<std::string> log;  // the newest first
    std::vector<GuildBoss> bosses;
    std::vector<GuildDonation> donations;
    std::string proposedAlly;  // until that guild answers

    int maxMembers() const { return 10 + 5 * level; }
    GuildMember* member(std::string_view name);
};

// A role's standing.
struct GuildStanding {
    std::string guild;  // empty without one
    std::vector<std::string> appliedTo;
};

class GuildModule : public Module {
public:
    explicit GuildModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    // The role learns its own place in its guild as it comes, so that what asks for a guild knows it has one.
    void onEnter(Player& player) override {
        showOnNameplate(player);
        sendOwnPosition(player);
    }
    void tick(Player& player, float seconds) override;

    Guild* find(std::string_view name);
    Guild* guildOf(const Player& player);

private:
    void open(Player& player, const Request& request);
    void sendList(Player& player, const std::vector<const Guild*>& guilds) const;
    void list(Player& player, const Request& request);
    void search(Player& player, const Request& request);
    void applied(Player& player, const Request& request);
    void introduce(Player& player, const Request& request);
    void apply(Player& player, const Request& request);
    void quickApply(Player& player, const Request& request);
    void found(Player& player, const Request& request);
    void members(Player& player, const Request& request);
    void applicantCount(Player& player, const Request& request);
    void applicants(Player& player, const Request& request);
    void answer(Player& player, const Request& request);
    void expel(Player& player, const Request& request);
    void changePosition(Player& player, const Request& request);
    void handOver(Player& player, const Request& request);
    void dissolve(Player& player, const Request& request);
    void invite(Player& player, const Request& request);
    void acceptInvitation(Player& player, const Request& request);

    // The guild's affairs: its texts, log, building, relations, bosses and store.
    void addAffairs();
    // A line at the head of the guild's log, of one of the types that the client knows.
    void note(Guild& guild, int type, std::vector<std::string> values) const;
    void saveText(Player& player, const Request& request, bool notice);
    void sendLog(Player& player, const Request& request);
    void clearLog(Player& player, const Request& request);
    void donate(Player& player, const Request& request);
    void upgrade(Player& player, const Request& request);
    void proposeAlliance(Player& player, const Request& request);
    void declareWar(Player& player, const Request& request);
    void endRelation(Player& player, const Request& request);
    void acceptAlliance(Player& player, const Request& request);
    void refreshBosses(Guild& guild) const;
    void sendBosses(Player& player, Guild& guild) const;
    void setBossHour(Player& player, const Request& request);
    void enterBoss(Player& player, const Request& request);
    void affairsCommand(Player& player, const base::Fields& words);
    void fillAffairs(Guild& guild) const;
    void sendContribution(Player& player, Guild& guild) const;

    void join(Player& player, Guild& guild, int position);
    // A guild that its last member leaves is dissolved.
    void leave(Player& player);
    // The guild that the hero's own name shows in the world.
    void showOnNameplate(Player& player);
    void sendOwnPosition(Player& player);
    void sendBuildInfo(Player& player, Guild& guild) const;
    void sendGuild(Player& player, const Guild& guild) const;

    // Keeps the guilds in the order of their ranks.
    void rank();
    int rankOf(const Guild& guild) const;

    std::vector<Guild> guilds_;
};

}  // namespace standin
