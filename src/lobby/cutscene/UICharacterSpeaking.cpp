/*
 * Shows one cutscene line at a time. SetInfo fills in the texts and the picture, places them for
 * the speaker's side, and starts an entrance during which isAbleToSkip is false; the end of that
 * entrance sets it to true, which lets the cutscene move on. Closing scales the balloon and the
 * character back to the sizes they had at creation.
 */
#include "lobby/cutscene/UICharacterSpeaking.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/content/AssetBundleDataManager.h"
#include "engine/Prelude.h"
#include "engine/core/Strings.h"
#include "framework/text/LocalizationText.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/cutscene/CutsceneDataContainer.h"

namespace solvanta {
namespace {

using LocalizationText::GetText;

constexpr float ScaleSeconds = 0.2f;

Atlas CharacterAtlas(bool useIntergratedAsset) {
    // Without a bundle the result is an empty atlas, which SetCharacterImage checks for before it
    // prefers the integrated one.
    const AssetBundlePtr bundle =
        AssetBundleDataManager::Instance()->GetCharacterAtlasBundle(useIntergratedAsset);
    return bundle ? bundle->LoadAtlas(bundle->Name()) : Atlas();
}

}  // namespace

std::string UICharacterSpeaking::TranslateCharacterName(std::string targetString) {
    // The replacements run one after another on the same string, so a later one also sees what an
    // earlier one has put in.
    ReplaceAll(targetString, GetText("character_m_key_vq"), GetText("character_m_key"));
    ReplaceAll(targetString, GetText("character_f_key_vq"), GetText("character_f_key"));
    ReplaceAll(targetString, "Zovar", "Vizid");
    ReplaceAll(targetString, "Vezerive", "Zezude");
    return targetString;
}

void UICharacterSpeaking::Bind(Binder& bind) {
    UIObjectWithEffectBase::Bind(bind);
    bind.Field("messageBG", messageBG);
    bind.Field("speakerName", speakerName);
    bind.Field("messageText", messageText);
    bind.Field("characterImage", characterImage);
    bind.Field("tweenTextBaloon", tweenTextBaloon);
    bind.Field("tweenCharacter", tweenCharacter);
    bind.Field("lineAnimator", lineAnimator);
    bind.Field("characterLeftPos", characterLeftPos);
    bind.Field("balloonPos", balloonPos);
    bind.Field("raisedBalloonPos", raisedBalloonPos);
    bind.Field("raiseBelow", raiseBelow);
}

void UICharacterSpeaking::OnCreate() {
    UIObjectWithEffectBase::OnCreate();
    // The scales set in the template are the closed state: the entrance grows from them to 1, and
    // PlayCloseAnimation returns to them. They must be read before the first tween runs.
    defaultTextBaloonScale = tweenTextBaloon->scale;
    defaultCharacterScale = tweenCharacter->scale;
    characterIntergratedAtlas = CharacterAtlas(true);
    characterLegacyAtlas = CharacterAtlas(false);
}

void UICharacterSpeaking::SetInfo(const CutsceneScript& info) {
    isAbleToSkip = false;
    Self().SetActive(true);
    speakerName->SetText(TranslateCharacterName(info.characterName));
    messageText->SetText(TranslateCharacterName(GetText(info.textKey)));
    // The balloon's background is mirrored for a speaker on the left. The picture uses the same
    // offset with its sign turned: with (-700, 0), a left speaker stands at -700 and a right one
    // at 700.
    messageBG->scale.x = info.IsOnTheRight() ? 1 : -1;
    characterImage->Self().position = info.IsOnTheRight() ? -characterLeftPos : characterLeftPos;
    SetCharacterImage(info);

    lineAnimator->Play("Line");
    // The balloon grows from 0 to 0.2 s and the character from 0.2 to 0.4 s, while the typing,
    // inserted at 0, runs the whole 0.4 s. All three are thus done when OnComplete allows the next
    // line. From the second line on both scales are already 1, so those tweens change nothing.
    inSequence = tween::Sequence(this)
                     .Append(tween::Scale(tweenTextBaloon, 1.f, ScaleSeconds).SetEase(Ease::OutBack))
                     .Append(tween::Scale(tweenCharacter, 1.f, ScaleSeconds).SetEase(Ease::OutBack))
                     .Insert(0, TypeMessage(2 * ScaleSeconds))
                     .OnComplete({this, [this] { isAbleToSkip = true; }});
}

void UICharacterSpeaking::KeepClearOf(Vec2 subject) {
    // Compared strictly: a subject exactly at raiseBelow leaves the balloon in its normal place.
    tweenTextBaloon->position = subject.y < raiseBelow ? raisedBalloonPos : balloonPos;
}

Tween UICharacterSpeaking::TypeMessage(float seconds) {
    // Hides the text before the first tween step, so the full line doesn't flash up. The length is
    // read from the text as set, so SetInfo has to call SetText first. Every line takes the same
    // time, however long it is.
    messageText->visibleCharacters = 0;
    const auto reveal = [this](float count) { messageText->visibleCharacters = static_cast<int>(count); };
    const auto length = static_cast<float>(messageText->GetText().size());
    return tween::Value(this, 0, length, seconds, {this, reveal}).SetEase(Ease::Linear);
}

void UICharacterSpeaking::SetCharacterImage(const CutsceneScript& info) {
    // The integrated atlas needs both a pose starting with 'e' and an episode that calls for it.
    // Any other case, or an empty integrated atlas, uses the legacy one.
    const bool isEventCharacter =
        info.characterType.starts_with('e') &&
        GlobalFunctions::NeedIntergratedAssetEpisode(DataManager::CurrentEpisodeCode());
    const Atlas& atlas = isEventCharacter && !characterIntergratedAtlas.IsEmpty() ? characterIntergratedAtlas
                                                                                  : characterLegacyAtlas;
    if (const Sprite picture = atlas.Find("character_" + info.characterType)) {
        characterImage->sprite = picture;
        // Pictures may differ in size, so the image is resized to each new one.
        characterImage->SetNativeSize();
    }
}

void UICharacterSpeaking::UIClose() {
    UIObjectWithEffectBase::UIClose();
    isAbleToSkip = false;
}

void UICharacterSpeaking::PlayCloseAnimation(Action<> endAnimation) {
    // A skip can close the balloon in the middle of its entrance. Stopping that first keeps two
    // sets of tweens from working on the same scales.
    inSequence.Kill();
    tween::Sequence(this)
        .Append(tween::Scale(tweenTextBaloon, defaultTextBaloonScale, ScaleSeconds))
        .Append(tween::Scale(tweenCharacter, defaultCharacterScale, ScaleSeconds))
        .OnComplete({this, [this] { Self().SetActive(false); }})
        .OnComplete(std::move(endAnimation));
}

void UICharacterSpeaking::OnProgress(float fProgress) {
    Log::Error(fmt::to_string(fProgress));
}

SOLVANTA_COMPONENT(UICharacterSpeaking);

}  // namespace solvanta
