// The base of every manager that talks to the server: it registers once, routes by table and sends.
//
//     PetMgr::PetMgr() : NetMgr({{kPetList, &PetMgr::handlePetList}, {kPetFed, &PetMgr::handlePetFed}}) {}
//
//     int PetMgr::handlePetList(const netMessage& message) {
//         auto pets = parsePets(message.body());
//         if (!pets) return kBadBody;
//         pets_ = std::move(*pets);
//         return kConsumed;
//     }
//
//     void PetMgr::feed(int petId) { SendMsg(kFeedPet, petId); }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "net/net_message_handler.h"

class netClient;

class NetMgr : public netMessageHandler, public base::Watchable {
public:
    struct Request {
        int id;
        int recog = 0;
        int param1 = 0;
        int param2 = 0;
        int param3 = 0;
        std::string_view body;
    };

    NetMgr(const NetMgr&) = delete;
    NetMgr& operator=(const NetMgr&) = delete;

    // Keeps the connection and registers the table's ids in order. Null or the same connection: nothing.
    void SetNetClientPtr(netClient* client);
    netClient* connection() const { return client_; }

    // The result of the id's handler, or kNotMine. A refusal is logged with the id, and after kBadBody the
    // busy indicator that waited for this answer is ended, so a handler just returns. A pushed message
    // answers no request, so its refusal ends no wait.
    int handleMessage(const netMessage& message) override;

    // Sends with the session number; nothing without a connection. The body goes out as it is, so typed text
    // needs Encode6BitBuf (net/codec.h) first. Whether the request went out.
    bool SendMsg(int id, int recog = 0, int param1 = 0, int param2 = 0, int param3 = 0,
                 std::string_view body = {}) const;
    // SendMsg({.id = kRenamePet, .param2 = slot, .body = Encode6BitBuf(name)})
    bool SendMsg(const Request& request) const;

protected:
    // An id with its handler: a member function of the manager, or any function of the message.
    struct Route {
        template <class Manager>
        Route(int messageId, int (Manager::*handler)(const netMessage&))
            : id(messageId), member(static_cast<Member>(handler)) {}
        Route(int messageId, std::function<int(const netMessage&)> handler)
            : id(messageId), function(std::move(handler)) {}

        using Member = int (NetMgr::*)(const netMessage&);
        int id;
        Member member = nullptr;
        std::function<int(const netMessage&)> function;
        bool registered = true;
        bool answersRequest = true;
    };

    // A route whose messages another manager hands on: it is not registered and needs no connection.
    static Route forwarded(Route route);
    // A route of messages that the server sends unasked: no busy indicator waits for them.
    static Route pushed(Route route);
    // A forwarded route whose forwarder answers for it: that manager's own route ends the wait after a
    // refusal, so this one leaves the busy indicator alone.
    static Route handedOn(Route route);

    explicit NetMgr(std::vector<Route> routes = {});

    // For tables built in a loop. Call it from the constructor.
    void addRoute(Route route);
    // Registers the ids of the receiver's routes that another manager hands on (`forwarded`, `handedOn`), and
    // hands their messages to Receiver::Inst(), so that each id is written once, in the receiver's table. The
    // receiver gives its table by a static `routes()`, and is made when its first message comes. Call it from
    // the constructor.
    template <class Receiver>
    void handOnTo() {
        for (const Route& route : Receiver::routes()) {
            if (route.registered) continue;
            addRoute({route.id,
                      [](const netMessage& message) { return Receiver::Inst()->handleMessage(message); }});
        }
    }
    // Runs when a new connection has been kept and the ids are registered.
    virtual void onConnectionSet() {}

private:
    std::vector<Route> routes_;
    netClient* client_ = nullptr;
};
