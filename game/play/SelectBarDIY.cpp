/*
 * Mirrors the DIY sticker collection as a grid of slots, turned page by page. Create builds the
 * empty bar; LoadData then has to fill it, after which the collection's event drives ReloadData
 * while the component is enabled. Both fill the entries first and finish with Layout, which reads
 * the counts cached in them to decide what shows and where. The drag code finds entries by sticker
 * id, not by position, to lift out or restore their pictures.
 */
#include "game/play/SelectBarDIY.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrientationScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/play/ItemSelectDIY.h"
#include "game/play/PlayServices.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

constexpr float kBarWidth = 1020, kBarHeight = 420;
// One entry and its gap take 142 units, so six columns have their centres from -355 to 355 and
// reach 420 to either side of the bar's middle.
constexpr float kEntrySize = 130, kEntryGap = 12;
constexpr float kEntriesTop = 160;  // from the bar's top edge down to the first row's centres

// Returns a reference, so the fallback list is static: it must outlive the call. With no
// controller the callers simply see an empty collection.
const std::vector<ItemDIY>& Collection() {
    static const std::vector<ItemDIY> none;
    ControllerItemDIY* diy = PlayServices::DIY();
    return diy ? diy->GetListItemDIY() : none;
}

Button* PageButton(const char* name, Transform* parent, Vec2 pos, const char* label) {
    UIImage* bg = uishell::MakeImage(name, parent, pos, {80, 80}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/round_button", 80);
    Text* text = uishell::MakeText("Label", &bg->transform(), {0, 4}, {70, 70}, label, 46, uishell::kBrown);
    text->raycastTarget = false;
    bg->gameObject()->AddComponent<SoundButton>();
    return bg->gameObject()->AddComponent<Button>();
}

}  // namespace

// Swaps the first "{0}" of the localized text, three characters long, for the number. With the
// fallback format, a count of 7 ends in "</color>7".
std::string SelectBarDIY::Caption(int count) {
    std::string text = engine::Strings::GetOr("play.sticker_left", kCaptionFormat);
    text.replace(text.find("{0}"), 3, std::to_string(count));
    return text;
}

void SelectBarDIY::OnEnable() {
    // The flag keeps one subscription per bar: a second one would overwrite addHandle_ and leave
    // the first with no handle to remove it by.
    if (!initEv) {
        initEv = true;
        addHandle_ = ControllerItemDIY::EV_ADD_NEW_STICKER.Subscribe([this] { ReloadData(); });
    }
}

void SelectBarDIY::OnDisable() {
    Unsubscribe();
}

void SelectBarDIY::OnDestroy() {
    Unsubscribe();
}

// Called from both OnDisable and OnDestroy; the flag makes the second call do nothing. The
// callback captures `this`, so it must be gone before the bar is.
void SelectBarDIY::Unsubscribe() {
    if (!initEv) return;
    initEv = false;
    ControllerItemDIY::EV_ADD_NEW_STICKER.Unsubscribe(addHandle_);
}

// Builds an empty slot and leaves its position to Layout. The pictures and the badge hang under
// "Scale" rather than on the slot itself, so they can be scaled while the slot's background stays
// as it is. The caller still has to run InitItemSelect and add the entry to lstItemSelect.
ItemSelectDIY* SelectBarDIY::SpawnEntry(int i) {
    const std::string name = "DIY Slot " + std::to_string(i);
    UIImage* bg = uishell::MakeImage(name.c_str(), parentSpawn, {}, {kEntrySize, kEntrySize}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/slot", 96);
    bg->type = ImageType::Sliced;
    bg->border = {24, 24, 24, 24};
    auto* entry = bg->gameObject()->AddComponent<ItemSelectDIY>();
    GameObject* scale = CreateUiObject("Scale", &bg->transform());
    scale->GetComponent<RectTransform>()->Stretch();
    entry->TransScale = &scale->transform();
    auto icon = [&](const char* iconName, Color tint) {
        UIImage* image = uishell::MakeImage(iconName, entry->TransScale, {}, {}, tint);
        image->rectTransform()->Stretch(14);
        image->preserveAspect = true;
        image->raycastTarget = false;
        return image;
    };
    // The faint picture is made before the full one, so the full one covers it until it is lifted
    // out.
    entry->iconMono = icon("Icon Mono", Color(0.25f, 0.22f, 0.3f, 0.35f));
    entry->iconFull = icon("Icon Full", Color::White());
    UIImage* badge =
        uishell::MakeImage("Number Badge", entry->TransScale, {-24, 24}, {56, 56}, Color::White());
    badge->sprite = Resources::LoadSprite("ui/play/badge", 56);
    badge->raycastTarget = false;
    // Anchored to the lower right corner, so the offset {-24, 24} moves the badge's centre
    // inwards, left and up.
    badge->rectTransform()->SetAnchors({1, 0}, {1, 0});
    entry->number = uishell::MakeText("Number", &badge->transform(), {}, {52, 52}, "", 30, Color::White());
    entry->number->raycastTarget = false;
    return entry;
}

// Rebuilds the bar from nothing and returns to the first page, where ReloadData keeps the existing
// entries and the current page.
void SelectBarDIY::LoadData() {
    for (ItemSelectDIY* entry : lstItemSelect)
        if (entry) Destroy(entry->gameObject());
    // The pointers are dropped together with their objects, so the Layout below meets new entries
    // only.
    lstItemSelect.clear();
    const std::vector<ItemDIY>& list = Collection();
    for (size_t i = 0; i < list.size(); ++i) {
        ItemSelectDIY* entry = SpawnEntry(static_cast<int>(i));
        entry->InitItemSelect(list[i]);
        entry->transform().localScale = {1, 1};
        lstItemSelect.push_back(entry);
    }
    page = 0;
    Layout();
    RefreshCaption();
}

// Works in three ranges split at the shorter length. With 5 entries and a collection of 7, entries
// 0 to 4 are refilled and 5 and 6 are spawned; with a collection of 3, entries 3 and 4 are hidden
// but kept, ready to be refilled if the collection grows again.
void SelectBarDIY::ReloadData() {
    const std::vector<ItemDIY>& list = Collection();
    const size_t shared = std::min(lstItemSelect.size(), list.size());
    for (size_t i = 0; i < shared; ++i) {
        lstItemSelect[i]->gameObject()->SetActive(true);
        lstItemSelect[i]->InitItemSelect(list[i]);
    }
    for (size_t i = shared; i < list.size(); ++i) {
        ItemSelectDIY* entry = SpawnEntry(static_cast<int>(i));
        entry->InitItemSelect(list[i]);
        lstItemSelect.push_back(entry);
    }
    for (size_t i = list.size(); i < lstItemSelect.size(); ++i)
        lstItemSelect[i]->gameObject()->SetActive(false);
    // Has the last word on visibility: an entry switched on above goes dark again if it has no
    // copies or belongs to another page.
    Layout();
    RefreshCaption();
}

void SelectBarDIY::RefreshCaption() {
    ControllerItemDIY* diy = PlayServices::DIY();
    if (quantityProgress) quantityProgress->text = Caption(diy ? diy->GetCountSticker() : 0);
}

// Counts by quantity and not by active state, since entries of the other pages are inactive too.
// The division rounds up: 12 shown give 23 / 12 = 1 page, 13 give 24 / 12 = 2. An empty bar still
// has one page, which keeps the upper bound of the clamps at 0 or more.
int SelectBarDIY::PageCount() const {
    int shown = 0;
    for (const ItemSelectDIY* entry : lstItemSelect)
        if (entry && entry->itemCache.Quantity > 0) ++shown;
    return std::max(1, (shown + kColumns * kRows - 1) / (kColumns * kRows));
}

void SelectBarDIY::TurnPage(int delta) {
    page = std::clamp(page + delta, 0, PageCount() - 1);
    Layout();
}

void SelectBarDIY::Layout() {
    const int perPage = kColumns * kRows;
    // The page may have vanished since the last layout: when 13 shown entries drop to 12, page 1
    // no longer exists and the bar falls back to page 0.
    page = std::clamp(page, 0, PageCount() - 1);
    const float left = -(kColumns - 1) * (kEntrySize + kEntryGap) / 2;
    int shown = 0;
    for (size_t i = 0; i < lstItemSelect.size(); ++i) {
        ItemSelectDIY* entry = lstItemSelect[i];
        if (!entry) continue;
        // Entries past the collection's end were hidden by ReloadData and stay so.
        const bool owned = i < Collection().size() && entry->itemCache.Quantity > 0;
        // Slots number the owned entries only, so a sticker that has run out leaves no hole in the
        // grid; the ones after it move up.
        const int slot = owned ? shown++ : -1;
        const bool here = owned && slot / perPage == page;
        entry->gameObject()->SetActive(here);
        if (!here) continue;
        // Slot 20, for example, is on page 1 (20 / 12) in cell 8, which is column 2 of row 1: x =
        // -355 + 2 * 142 = -71 and y = -160 - 142 = -302.
        const int cell = slot % perPage;
        auto* rt = entry->gameObject()->GetComponent<RectTransform>();
        // Anchored to the top centre, so x counts from the bar's middle and y goes negative
        // downwards.
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->anchoredPosition = {left + (cell % kColumns) * (kEntrySize + kEntryGap),
                                -kEntriesTop - (cell / kColumns) * (kEntrySize + kEntryGap)};
    }
    if (buttonPrev) buttonPrev->gameObject()->SetActive(page > 0);
    if (buttonNext) buttonNext->gameObject()->SetActive(page < PageCount() - 1);
}

void SelectBarDIY::SelectIndexDIY(int id, bool check) {
    for (ItemSelectDIY* entry : lstItemSelect)
        if (entry && entry->itemCache.ID == id) entry->SelectItem(check);
}

// Gives the first entry with this id, or null; callers must expect null, as the id may have no
// entry.
ItemSelectDIY* SelectBarDIY::GetItemInMapDIY(int id) const {
    for (ItemSelectDIY* entry : lstItemSelect)
        if (entry && entry->itemCache.ID == id) return entry;
    return nullptr;
}

// Needs no id: it resets all entries, so it also works when the caller no longer knows which one
// was lifted.
void SelectBarDIY::MouseUpDIY() {
    for (ItemSelectDIY* entry : lstItemSelect)
        if (entry) entry->SelectItem(false);
}

// Builds the bar with its entries still missing. The pivots at the bottom edge make the holder and
// the bar grow upwards from there.
SelectBarDIY* SelectBarDIY::Create(Transform* parent) {
    GameObject* holder = CreateUiObject("DIY Bar", parent);
    auto* hrt = holder->GetComponent<RectTransform>();
    hrt->SetAnchors({0.5f, 0}, {0.5f, 0});
    hrt->pivot = {0.5f, 0};
    // The extra 24 units make room for the gap under the bar, which is raised by the same amount
    // below.
    hrt->sizeDelta = {kBarWidth, kBarHeight + 24};
    holder->AddComponent<OrientationScale>()->landscape = kLandscapeScale;

    UIImage* background = uishell::MakeImage("Select Bar DIY", &holder->transform(), {0, 24},
                                             {kBarWidth, kBarHeight}, Color::White());
    background->sprite = Resources::LoadSprite("ui/play/bar", 96);
    background->type = ImageType::Sliced;
    background->border = {30, 30, 30, 30};
    // The bar catches presses, so a sticker dropped back on it is placed nowhere.
    background->raycastTarget = true;
    RectTransform* rt = background->rectTransform();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->pivot = {0.5f, 0};
    Transform* t = &background->transform();
    auto* bar = background->gameObject()->AddComponent<SelectBarDIY>();
    // The caption's centre lies 40 units under the bar's top edge, so its 60 units of height end
    // at 70, above the first row, which begins at 160 - 65 = 95.
    bar->quantityProgress = uishell::MakeText("Progress Text", t, {0, kBarHeight / 2 - 40}, {900, 60},
                                              Caption(0), 44, Color::White());
    bar->quantityProgress->raycastTarget = false;
    GameObject* entries = CreateUiObject("Entries", t);
    entries->GetComponent<RectTransform>()->Stretch();
    bar->parentSpawn = &entries->transform();
    // The centre at 468 from the middle puts the 80 wide button between 428 and 508: just outside
    // the outer column, which ends at 420, and inside the bar's edge at 510.
    bar->buttonPrev = PageButton("Button Prev Page", t, {-kBarWidth / 2 + 42, -60}, "<");
    bar->buttonNext = PageButton("Button Next Page", t, {kBarWidth / 2 - 42, -60}, ">");
    // The listeners hold a checked reference instead of the bare pointer, so a press that comes
    // after the bar is gone does nothing.
    Ref<SelectBarDIY> self(bar);
    bar->buttonPrev->onClick.AddListener([self] {
        if (self) self->TurnPage(-1);
    });
    bar->buttonNext->onClick.AddListener([self] {
        if (self) self->TurnPage(1);
    });
    // Both start hidden; Layout shows them once there is a page to turn to.
    bar->buttonPrev->gameObject()->SetActive(false);
    bar->buttonNext->gameObject()->SetActive(false);
    return bar;
}
