/*
 * Keeps doors, telephones and lawnmowers in order of sub-type and answers board-wide questions
 * about bombs and mushrooms. Doors and lawnmowers wait in lists whose front entry is served once
 * per request until its count runs out, or is dismissed at once by a spoon. Telephones form a ring
 * instead, in which NextTelephone moves the vulnerable place from one to the next.
 */
#include "match3/model/grid/grid_model.h"

namespace match3 {
namespace {

using WaitingList = std::vector<WaitingElement>;

// Equal sub-types keep the order in which they came.
void Enqueue(WaitingList& list, const Shared<ElementModel>& element) {
    // The upper bound lies behind all equal sub-types: a new 2 goes into 1, 2, 2, 3 just before
    // the 3.
    const auto place = std::ranges::upper_bound(list, element->SubType, {},
                                                [](const WaitingElement& each) { return each.element->SubType; });
    // The count is taken from the hit points at this moment, so an element with 2 of them is
    // served twice.
    list.insert(place, {element, element->Hp()});
}

Shared<ElementModel> ServeFirst(WaitingList& list) {
    if (list.empty()) {
        return nullptr;
    }
    // Holds its own reference, because the entry may be erased before the element is returned.
    const Shared<ElementModel> element = list.front().element;
    if (--list.front().count <= 0) {
        list.erase(list.begin());
    }
    return element;
}

void Dismiss(WaitingList& list, const Shared<ElementModel>& element) {
    // Drops the entry whatever count it has left, while ServeFirst takes off one at a time.
    std::erase_if(list, [&](const WaitingElement& each) { return each.element == element; });
}

} // namespace

void GridModel::TryAddDoorToList(const Shared<ElementModel>& element) {
    if (element->Type == ElementType::Door) {
        Enqueue(doorsSorted, element);
    }
}

Shared<ElementModel> GridModel::GetDoor() {
    return ServeFirst(doorsSorted);
}

void GridModel::UseSpoonOnDoor(const Shared<ElementModel>& door) {
    Dismiss(doorsSorted, door);
}

void GridModel::TryAddTelephoneToList(const Shared<ElementModel>& element) {
    if (element->Type != ElementType::Telephone) {
        return;
    }
    // A listed telephone is shielded until NextTelephone makes it the current one.
    element->SetIsInvincible(true);
    const auto place =
        std::ranges::upper_bound(telephoneSorted, element->SubType, {}, [](const auto& each) { return each->SubType; });
    telephoneSorted.insert(place, element);
}

void GridModel::NextTelephone() {
    const Shared<ElementModel> previous = telephoneCurrent;
    if (!previous) {
        return;
    }
    if (telephoneSorted.size() > 1) {
        if (!previous->IsDead()) {
            previous->SetIsInvincible(true);
        }
        // Wraps round: with 3 telephones, index 2 is followed by 0. The index is taken while a
        // dead predecessor is still in the list, which is why its removal comes last. A lone
        // telephone has no successor and stays current.
        const int next = (engine::IndexOf(telephoneSorted, previous) + 1) % engine::CountOf(telephoneSorted);
        telephoneCurrent = telephoneSorted[next];
        telephoneCurrent->SetIsInvincible(false);
    }
    if (previous->IsDead()) {
        engine::RemoveFirst(telephoneSorted, previous);
    }
}

void GridModel::TryAddLawnmowerToList(const Shared<ElementModel>& element) {
    if (element->Type == ElementType::Lawnmower) {
        Enqueue(lawnmowersSorted.GetOrAdd(element->Color()), element);
    }
}

Shared<ElementModel> GridModel::GetLawnmower(ElementColor color) {
    WaitingList* list = lawnmowersSorted.Find(color);
    if (!list) {
        return nullptr;
    }
    const Shared<ElementModel> lawnmower = ServeFirst(*list);
    // A colour with nobody waiting loses its entry, and `list` must not be used after that.
    // TryAddLawnmowerToList makes a new one when needed.
    if (list->empty()) {
        lawnmowersSorted.Remove(color);
    }
    return lawnmower;
}

void GridModel::UseSpoonOnLawnmower(const Shared<ElementModel>& lawnmower) {
    for (auto& [color, list] : lawnmowersSorted) {
        Dismiss(list, lawnmower);
    }
    // Empty lists are removed only after the loop, since erasing entries inside it would disturb
    // the iteration.
    lawnmowersSorted.RemoveIf([](ElementColor, const WaitingList& list) { return list.empty(); });
}

std::vector<Ref<CellModel>> GridModel::GetSortedBombs() const {
    std::vector<Ref<CellModel>> bombs;
    std::ranges::copy_if(m_allCells, std::back_inserter(bombs),
                         [](const auto& cell) { return cell->HasElement(ElementType::Bomb); });
    // Heaviest first. Bombs of equal weight keep their order from m_allCells.
    std::ranges::stable_sort(bombs, std::greater(), [](const auto& cell) { return cell->Weight(); });
    return bombs;
}

bool GridModel::HasAnyTriggerableElement() const {
    return std::ranges::any_of(m_allCells, [](const Ref<CellModel>& cell) {
        // A bomb behind an obstacle or a closed curtain does not count, even if it is triggerable.
        return cell->HasTriggerableBomb() && !cell->HasObstacle() && !cell->HasClosedCurtain();
    });
}

std::vector<Shared<ElementModel>> GridModel::GetAllLittleMushroomModels() const {
    std::vector<Shared<ElementModel>> mushrooms;
    for (const Ref<CellModel>& cell : m_allCells) {
        if (cell->HasElement() && cell->Element->IsLittleMushroom()) {
            mushrooms.push_back(cell->Element);
        }
    }
    return mushrooms;
}

} // namespace match3
