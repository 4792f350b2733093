// Plays the keyframed clips of its template element, one at a time. A finished clip holds its last pose.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace solvanta {

struct Clip;

class Animator : public Component {
public:
    // Hears the clip's name when one that does not loop has ended.
    Signal<std::string> onClipEnd;
    float speed = 1;

    void Bind(Binder& bind) override;

    // Shows the clip's first pose at once. On an inactive object the clip plays when that is activated.
    void Play(std::string_view clip);

    // Plays the clip that has this flag, or else this name. The flag is consumed: nobody needs to lower it.
    void SetFlag(std::string_view flag);
    void Stop();

    bool HasClip(std::string_view clipOrFlag) const;
    float ClipLength(std::string_view clipOrFlag) const;
    bool IsPlaying() const { return playing; }
    std::string CurrentClip() const;

    // How far the current clip has come, from 0 to 1.
    float Progress() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate() override;
    const Clip* Find(std::string_view clipOrFlag) const;
    const Clip* Require(std::string_view clipOrFlag) const;
    void Begin(const Clip& clip);
    void Pose();
    bool FireEvents(float from, float to);
    void End();

    std::shared_ptr<const std::vector<Clip>> clips;
    std::vector<Ref<Object>> targets;
    std::vector<Action<std::string_view>> calls;
    std::string defaultClip;
    const Clip* current = nullptr;
    float time = 0;
    unsigned playCount = 0;
    bool playing = false;
    bool justBegun = false;
};

}  // namespace solvanta
