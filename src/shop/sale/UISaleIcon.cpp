#include "shop/sale/UISaleIcon.h"

#include "engine/Prelude.h"

namespace solvanta {

void UISaleIcon::Bind(Binder& bind) {
    bind.Field("saleTimeText", saleTimeText);
    bind.Handler("OnClickSaleIcon", &UISaleIcon::OnClickSaleIcon);
}

SOLVANTA_COMPONENT(UISaleIcon);

}  // namespace solvanta
