// Opens every link the game offers, and tells the player, with the link's address, when no program could open
// it.
#pragma once

#include <string>

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class Text;

class LinkPopup : public DefaultPopup {
public:
    // The popup opens once the link is known to have failed; the player may have gone on meanwhile.
    static void Open(const std::string& url);

    // What a player types to get there: the page, or the mailbox of a mail.
    static std::string ShownAddress(const std::string& url);

    void Bind(Binder& bind) override;
    void SetAddress(const std::string& url);

private:
    Ref<Text> address;
};

}  // namespace solvanta
