// A panel over the options, with the privacy policy and, where consent applies, the consent form.
#pragma once

#include "framework/ui/UIObject.h"

namespace solvanta {

class PopupPrivacyPolicy : public UIObject {
public:
    void Bind(Binder& bind) override;

    void OnpressButtonPP();
    void OnPressButtonGDPR();
    void Close();

protected:
    void OnCreate() override { CheckGDPR(); }
    void OnEnable() override { ShowPopup(); }

private:
    void CheckGDPR();
    void ShowPopup();
    void TweenComp() { _isTween = false; }
    void TweenCompClose();

    Ref<Object> _main;
    Ref<Object> _btnGDPR;
    Vec2 _startPos{};
    Vec2 _endPos{};
    bool _isTween = false;
};

}  // namespace solvanta
