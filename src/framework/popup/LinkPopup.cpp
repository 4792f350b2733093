/*
 * Hands links and files to the platform's launcher and, when its callback reports a failure, logs
 * it and shows a popup. Show makes the popup, and SetAddress or SetPicture then fills it in.
 */
#include "framework/popup/LinkPopup.h"

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/BackButtonHandler.h"
#include "platform/Url.h"

namespace solvanta {

using TWGFramework::Popup::PopupManager;
using TWGFramework::Popup::Popups;

void LinkPopup::Open(const std::string& url) {
    // The callback keeps its own copy of the address, as it may run after Open has returned.
    Service<platform::Launcher>().OpenUrl(url, [url](bool opened) {
        if (opened) return;
        Log::Warning("No program opened " + ShownAddress(url));
        Show()->SetAddress(url);
    });
}

void LinkPopup::Share(const platform::Launcher::Shared& shared) {
    Service<platform::Launcher>().Share(shared, [file = shared.file](bool opened) {
        if (opened) return;
        Log::Warning("No program opened " + file.string());
        Show()->SetPicture(file);
    });
}

// The answer may come as the game moves on to another screen, which closes every popup; this one stays until
// the player has read it.
Ref<LinkPopup> LinkPopup::Show() {
    const auto popup = PopupManager::ShowPopup<LinkPopup>(Popups().LinkPopup);
    BackButtonHandler::Instance()->KeepThroughExecuteAll(popup->GetHandle());
    return popup;
}

std::string LinkPopup::ShownAddress(const std::string& url) {
    constexpr std::string_view Mail = "mailto:";
    if (!url.starts_with(Mail)) return url;
    // In mailto:help?subject=hi the question mark is at 11, so 11 - 7 = 4 characters are taken:
    // help. Without one, npos less 7 is still far beyond the end, and substr takes the rest.
    const std::string mailbox = url.substr(Mail.size(), url.find('?') - Mail.size());
    // Unescaped only after the cut, or an escaped question mark in the mailbox would end it early.
    return platform::UnescapeUrl(mailbox);
}

void LinkPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("title", title);
    bind.Field("message", message);
    bind.Field("address", address);
}

void LinkPopup::SetAddress(const std::string& url) {
    address->SetText(ShownAddress(url));
}

void LinkPopup::SetPicture(const platform::Path& file) {
    // SetAddress keeps the template's title and message; a picture replaces both.
    title->SetText(LocalizationText::GetText("Link_PictureTitle"));
    message->SetText(LocalizationText::GetText("Link_PictureMessage"));
    address->SetText(file.string());
}

SOLVANTA_COMPONENT(LinkPopup);

}  // namespace solvanta
