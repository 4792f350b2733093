/*
 * Fetches promotion data, stores its pictures as files and tells callers when a promotion is
 * ready. A request clears the conditions; a good answer marks the data as initialized, stores it
 * and passes it to ParseResponseData, whose downloads each set a condition once their file is
 * written. GetCrossPromotionImage later joins a stored picture with a store link built from the
 * answer and the app key, so it needs a finished request to give a link.
 */
#include "crosspromo/TW_CrossPromotionBase.h"

#include <algorithm>

#include "crosspromo/CrossPromotionForTressmoorLife.h"
#include "data/CacheFile.h"
#include "data/content/ContentLimits.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/SceneInstance.h"
#include "framework/popup/DefaultPopup.h"
#include "framework/popup/PopupManager.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/RecordJson.h"
#include "services/core/WebRequestUtil.h"

namespace solvanta::TW_CrossPromotion {
namespace {

using platform::Files;
using platform::HttpResponse;

constexpr double TimeoutSeconds = 10;

const PictureLimit& LimitOf(std::string_view fileName) {
    // Any name other than the icon's falls under the banner's limit.
    return fileName == TW_CrossPromotionBase::IconImageFileName ? ContentLimits::PromotionIconPicture
                                                                : ContentLimits::PromotionBannerPicture;
}

struct CrosspromotionResponse {
    bool success = false;
    CrosspromotionData data;
    RECORD_FIELDS(success, data)
};

void Fetch(platform::HttpRequest request, Action<const HttpResponse&> onAnswer) {
    // Data requests and picture downloads both pass through here and share this timeout.
    request.timeoutSeconds = TimeoutSeconds;
    Halvex::Util::WebRequestUtil::Send(std::move(request), std::move(onAnswer));
}

// On failure the file of an earlier run stays as it is.
bool SaveAsPng(std::string_view bytes, const std::string& fileName) {
    // The bytes are decoded and encoded again, so the file is a PNG whatever format arrived, and
    // bytes that cannot be decoded never reach the disk.
    const std::optional<platform::Bitmap> picture = LimitOf(fileName).Decode(bytes);
    if (!picture) return false;
    try {
        Service<Files>().Write(Service<Files>().Persistent() / fileName,
                               Service<platform::Images>().EncodePng(*picture));
        return true;
    } catch (const platform::FileError& error) {
        // A failed write is logged and reported as false, which keeps the picture's condition
        // unset.
        Log::Error(error.what());
        return false;
    }
}

}  // namespace

Ref<TW_CrossPromotionBase> TW_CrossPromotionBase::Instance() {
    // The object is created as the derived class, whose ParseResponseData handles the answer; the
    // static methods reach it through here.
    return SceneInstance<TW_CrossPromotionBase, CrossPromotionForTressmoorLife>("CrossPromotion");
}

void TW_CrossPromotionBase::OnCreate() {
    Self().KeepAcrossScenes();
}

bool TW_CrossPromotionBase::IsReady(CrossPromotionType type) {
    return Instance()->conditionManager.IsReady(type);
}

void TW_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType type, int value) {
    Instance()->conditionManager.UpdateAdditionalConditionValue(type, value);
}

Ref<DefaultPopup> TW_CrossPromotionBase::ShowPopup() {
    return PopupManager::ShowPopup<DefaultPopup>(Popups().CrossPromotionPopup,
                                                 {.showAfterActiveIsClosed = true});
}

void TW_CrossPromotionBase::RequestCrossPromotionInfo(const std::string& apiAddr, const std::string& appKey,
                                                      const std::string& cmd) {
    myAppKey = appKey;
    // Conditions met by an earlier answer are dropped before the new request goes out, so they
    // cannot count towards this one.
    conditionManager = {};
    RequestInfo(apiAddr, {{"device", "android"}, {"app_key", myAppKey}, {"cmd", cmd}});
}

void TW_CrossPromotionBase::RequestInfo(const std::string& apiAddr, const platform::FormFields& fields) {
    Fetch(platform::FormPost(apiAddr, fields), {this, &TW_CrossPromotionBase::OnRequestFinished});
}

void TW_CrossPromotionBase::OnRequestFinished(const HttpResponse& response) {
    // A timeout is tested first to get its own message. Both failures return with the conditions
    // still cleared.
    if (response.failure == platform::HttpFailure::TimedOut) return Log::Error("request error : 1");
    if (!response.Succeeded()) return Log::Error("request error : -1");

    Log::Info("response.DataAsText : " + response.body);
    Log::Info("ParseResponseData : virtual function call");
    const auto answer = platform::FromJsonText<CrosspromotionResponse>(response.body);
    // Text that cannot be parsed and an answer that reports no success end the same way, with the
    // previous data kept.
    if (!answer || !answer->success) return Log::Error("recv responseData failed : " + response.body);

    conditionManager.SetConditionValue(CrossPromotionCondition::IsInitialized);
    // The data is stored before the downloads start, so the link's address is in place by the time
    // a picture becomes ready.
    currentCrossPromotionData = answer->data;
    ParseResponseData(currentCrossPromotionData);
}

void TW_CrossPromotionBase::DownloadImage(const std::string& url, const std::string& fileName,
                                          CrossPromotionCondition::Flags flag) {
    // Without a web address nothing is requested, and the condition for this picture stays unset.
    if (!platform::IsWebUrl(url)) return;
    // The name and flag are captured by value, because the answer comes after this call has
    // returned. The condition is set only once the file is saved, so it never announces a picture
    // that failed to download or decode.
    const auto onAnswer = [this, fileName, flag](const HttpResponse& response) {
        if (response.Succeeded() && SaveAsPng(response.body, fileName))
            conditionManager.SetConditionValue(flag);
    };
    // The reply is capped by the same limit that later governs decoding.
    Fetch({.url = url, .maxReplyBytes = LimitOf(fileName).maxBytes}, {this, onAnswer});
}

Sprite TW_CrossPromotionBase::GetCrossPromotionImage(const std::string& fileName,
                                                     std::string& storeURL) const {
    const Sprite picture = LoadTexture(fileName);
    // Cleared first, so the caller gets an empty link rather than its old text when there is no
    // web address.
    storeURL.clear();
    if (platform::IsWebUrl(currentCrossPromotionData.url)) {
        std::string adGroup = myAppKey;
        // The letter is taken as unsigned because toupper is undefined for negative values other
        // than EOF, which a plain char may hold.
        std::ranges::transform(adGroup, adGroup.begin(),
                               [](unsigned char letter) { return std::toupper(letter); });
        // A key of "ab1" adds "&adgroup=AB1&creative=banner" to the address.
        storeURL = currentCrossPromotionData.url + "&adgroup=" + adGroup + "&creative=banner";
    }
    // The picture is returned even if the link is missing, and the link is filled even if the
    // picture is, so callers must check both.
    if (!picture || storeURL.empty()) Log::Error("failed to get Icon texture or url");
    return picture;
}

Sprite TW_CrossPromotionBase::LoadTexture(const std::string& fileName) {
    // Reading applies the limit chosen by the same file name as saving did.
    return ReadPictureFile(Service<Files>().Persistent() / fileName, LimitOf(fileName));
}

}  // namespace solvanta::TW_CrossPromotion
