#include "framework/popup/LinkPopup.h"

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "platform/Launcher.h"
#include "platform/Url.h"

namespace solvanta {

using TWGFramework::Popup::PopupManager;
using TWGFramework::Popup::Popups;

void LinkPopup::Open(const std::string& url) {
    Service<platform::Launcher>().OpenUrl(url, [url](bool opened) {
        if (opened) return;
        Log::Warning("No program opened " + ShownAddress(url));
        PopupManager::ShowPopup<LinkPopup>(Popups().LinkPopup)->SetAddress(url);
    });
}

std::string LinkPopup::ShownAddress(const std::string& url) {
    constexpr std::string_view Mail = "mailto:";
    if (!url.starts_with(Mail)) return url;
    const std::string mailbox = url.substr(Mail.size(), url.find('?') - Mail.size());
    return platform::UnescapeUrl(mailbox);
}

void LinkPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("address", address);
}

void LinkPopup::SetAddress(const std::string& url) {
    address->SetText(ShownAddress(url));
}

SOLVANTA_COMPONENT(LinkPopup);

}  // namespace solvanta
