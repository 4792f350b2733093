/*
 * Fills a cover flow with numbered, coloured cards. Start builds the list once and hands it to the
 * collection view. Each card then takes its colour back out of the std::any in SetData and, when
 * focused, writes its index and object name.
 */
#include "lobby/coverflow/TestFlows.h"

#include <fmt/format.h>

#include "engine/Prelude.h"

namespace solvanta::CoverFlow {

void UGUICell::Bind(Binder& bind) {
    UICoverflowCellBase::Bind(bind);
    bind.Field("textForTest", textForTest);
    bind.Field("image", image);
}

void UGUICell::SetData(const std::any& data) {
    UICoverflowCellBase::SetData(data);
    if (const auto* item = std::any_cast<UGUICellData>(&data)) image->color = item->MainColor;
}

void UGUICell::CurrentFocused(bool isFocused) {
    // One above the order the card was created with, so the focused card draws over neighbours
    // that share that order.
    Self().order = defaultSortingOrder + (isFocused ? 1 : 0);
    if (isFocused) textForTest->SetText(fmt::format("{0} : {1}", Index, Self().name));
}

void TestFlows::Bind(Binder& bind) {
    bind.Field("m_coverFlow", m_coverFlow);
    bind.Field("m_colourData", m_colourData);
    bind.Field("m_numberOfCells", m_numberOfCells);
    bind.Field("m_groupSizes", m_groupSizes);
}

void TestFlows::Start() {
    DataList items;
    for (int index = 0; index < m_numberOfCells; ++index) {
        // With a group size of 3, cards 0 to 2 are group 0 and cards 3 to 5 group 1. A size of 0
        // or less puts every card in group 0 and avoids the division.
        const int group = m_groupSizes > 0 ? index / m_groupSizes : 0;
        UGUICell::UGUICellData item;
        if (!m_colourData.empty()) item.MainColor = m_colourData[group % m_colourData.size()];
        items.emplace_back(item);
    }
    m_coverFlow->SetData(std::move(items));
}

SOLVANTA_COMPONENT(UGUICell);
SOLVANTA_COMPONENT(TestFlows);

}  // namespace solvanta::CoverFlow
