/*
 * Answers a client on the three connections it makes on its way into the world, with one session
 * class for each. The gateway session logs the account in and gives out the login port with the
 * account's session number. The login session finds the account again by its name and that number,
 * then gives out the game port. The game session looks both up once more from a greeting line
 * before it lets a role enter. Sessions of different kinds share only Accounts, so the session
 * number ties one connection to the next.
 */
#include "standin/server/login_road.h"

#include <fmt/format.h>

#include "base/text.h"
#include "net/wire_keys.h"
#include "standin/server/accounts.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId {
    kListRoles = 100,
    kCreateRole = 101,
    kDeleteRole = 102,
    kChooseRole = 103,
    kChooseServer = 104,
    kEnterWorld = 1018,
    kLogIn = 2001,
};

enum AnswerId {
    kRoleList = 520,
    kRoleCreated = 521,
    kRoleNotCreated = 522,
    kRoleDeleted = 523,
    kRoleNotDeleted = 524,
    kGameServer = 525,
    kAccountAccepted = 529,
    kLoginServer = 530,
    kAdmission = 658,
    kLoggedInElsewhere = 954,
};

enum CreationError { kBadName = 2, kNameTaken = 3, kNoFreeSlot = 4 };
enum Admission { kAdmitted = 0, kRefused = 1 };

constexpr std::string_view kGreetingMark = "*#";

class GatewaySession : public Session {
public:
    GatewaySession(Link& link, Accounts& accounts, uint16_t loginPort)
        : link_(link), accounts_(accounts), loginPort_(loginPort) {}

    void handle(const Request& request) override {
        if (request.id == kLogIn) {
            account_ = &accounts_.logIn(base::split(request.body, '/').text(0));
            link_.send({.id = kAccountAccepted, .body = "ok|" + account_->name});
        } else if (request.id == kChooseServer && account_) {
            link_.send({.id = kLoginServer,
                        .body = fmt::format("{}/{}/{}", Listener::kHost, loginPort_, account_->session)});
        }
    }

private:
    Link& link_;
    Accounts& accounts_;
    uint16_t loginPort_;
    // Null until kLogIn arrives; a kChooseServer before that gets no answer.
    Account* account_ = nullptr;
};

class LoginSession : public Session {
public:
    LoginSession(Link& link, Accounts& accounts, uint16_t gamePort)
        : link_(link), accounts_(accounts), gamePort_(gamePort) {}

    void handle(const Request& request) override {
        const auto fields = base::split(request.body, '/');
        if (request.id == kListRoles) account_ = accounts_.find(fields[0], request.param4);
        // The role list has to come first, because it alone sets account_. Any other request
        // before it, or a list request whose lookup fails, closes the connection, so the cases
        // below can use account_ unchecked.
        if (!account_) return link_.close();
        switch (request.id) {
            case kListRoles:
                return listRoles();
            case kCreateRole:
                return createRole(fields.text(1), fields.number(3), fields.number(4));
            case kDeleteRole:
                // The whole body is the name here, while kCreateRole takes its name from field 1.
                return deleteRole(request.body);
            case kChooseRole:
                return link_.send(
                    {.id = kGameServer, .body = fmt::format("{}/{}", Listener::kHost, gamePort_)});
        }
    }

private:
    void listRoles() {
        std::string list;
        for (const auto& role : account_->roles) {
            // The role last played carries a star: name Ann, job 1, level 7, sex 0, created 50
            // gives "*Ann/1/0/7/0/50/". An account without roles gets an empty body.
            list += fmt::format("{}{}/{}/0/{}/{}/{}/", role->name == account_->lastPlayed ? "*" : "",
                                role->name, role->job, role->level, role->sex, role->created);
        }
        link_.send({.id = kRoleList, .body = list});
    }

    void createRole(const std::string& name, int job, int sex) {
        // The first check that fails decides the reason the client is told.
        if (name.empty()) return refuseCreation(kBadName);
        if (accounts_.isNameTaken(name)) return refuseCreation(kNameTaken);
        if (account_->roles.size() >= Account::kMaxRoles) return refuseCreation(kNoFreeSlot);
        // Numbers out of range are pulled to the nearest valid one: job 7 becomes 2, sex -1
        // becomes 0.
        const Role& role = accounts_.addRole(*account_, name, std::clamp(job, 0, 2), std::clamp(sex, 0, 1));
        link_.send({.id = kRoleCreated, .body = fmt::format("{}/{}", role.name, role.created)});
    }

    void refuseCreation(CreationError reason) { link_.send({.id = kRoleNotCreated, .recog = reason}); }

    void deleteRole(const std::string& name) {
        // Compares pointers, so a lookup that gives none of the held roles erases nothing and is
        // answered with kRoleNotDeleted. A Player in the world shares ownership of its Role, which
        // therefore outlives its removal here.
        const bool deleted = std::erase(account_->roles, account_->findRole(name)) > 0;
        link_.send({.id = deleted ? kRoleDeleted : kRoleNotDeleted});
    }

    Link& link_;
    Accounts& accounts_;
    uint16_t gamePort_;
    Account* account_ = nullptr;
};

class GameSession : public Session {
public:
    GameSession(Link& link, Accounts& accounts, Realm& realm)
        : link_(link), accounts_(accounts), realm_(realm) {}

    // The realm holds a plain pointer to player_, so it has to let go before the member is
    // destroyed.
    ~GameSession() override {
        if (player_) realm_.leave(*player_);
    }

    void handle(const Request& request) override {
        if (player_) {
            realm_.handle(*player_, request);
        } else if (request.id == Request::kPlainLine) {
            // Until the player has entered, a new greeting replaces the role of the one before,
            // and a refused greeting clears it.
            role_ = greetedRole(request.body);
            link_.send({.id = kAdmission, .param1 = role_ ? kAdmitted : kRefused});
        } else if (request.id == kEnterWorld && role_) {
            // Must come before enter(), which adds this session's own player to the list: the
            // search would then find it and disconnect it too.
            displaceOtherClients();
            realm_.enter(player_.emplace(link_, role_));
        }
    }

private:
    // "*#" account / role / session / greeting / 0
    std::shared_ptr<Role> greetedRole(std::string_view line) {
        if (!line.starts_with(kGreetingMark)) return nullptr;
        // With the mark cut off, "*#ann/Bea/12/G/0" yields account ann, role Bea, session 12 and
        // greeting G, which must equal the installed wire key.
        const auto fields = base::split(line.substr(kGreetingMark.size()), '/');
        Account* account = accounts_.find(fields[0], fields.number(2));
        if (!account || fields.number(3) != net::wireKeys().greeting) return nullptr;
        // This is the name that listRoles() marks the next time.
        account->lastPlayed = fields[1];
        return account->findRole(fields[1]);
    }

    // Disconnecting only closes the link. The other session leaves the realm later, when
    // Service::poll() destroys it, so the list does not change during this loop.
    void displaceOtherClients() {
        for (const Player* other : realm_.players()) {
            if (&other->role() != role_.get()) continue;
            other->send({.id = kLoggedInElsewhere});
            other->disconnect();
        }
    }

    Link& link_;
    Accounts& accounts_;
    Realm& realm_;
    std::shared_ptr<Role> role_;
    // Built in place and never moved, since the realm keeps its address.
    std::optional<Player> player_;
};

}  // namespace

std::unique_ptr<Session> makeGatewaySession(Link& link, Accounts& accounts, uint16_t loginPort) {
    return std::make_unique<GatewaySession>(link, accounts, loginPort);
}

std::unique_ptr<Session> makeLoginSession(Link& link, Accounts& accounts, uint16_t gamePort) {
    return std::make_unique<LoginSession>(link, accounts, gamePort);
}

std::unique_ptr<Session> makeGameSession(Link& link, Accounts& accounts, Realm& realm) {
    return std::make_unique<GameSession>(link, accounts, realm);
}

}  // namespace standin
