// A mailbox of 25 mails for every role, some carrying an item, served in pages of ten.
#pragma once

#include "standin/server/module.h"

namespace standin {

class MailModule : public Module {
public:
    explicit MailModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override;
};

}  // namespace standin
