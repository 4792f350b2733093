// A banner for a cleared level, in its normal or its super form.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class LevelClearText : public Component {
public:
    void Bind(Binder& bind) override;
    void SetSuperClear(bool isSuper);
    void SetActive(bool isShown) { Self().SetActive(isShown); }

private:
    Ref<Object> NormalClear;
    Ref<Object> SuperClear;
};

}  // namespace solvanta
