/*
 * Builds the lobby: a camera, a canvas with the title, counters and settings button, and one row
 * of level buttons for each mode that has levels. BuildLobbyScene asks LobbyLevelCount how many
 * buttons a mode needs, and BuildRow asks LobbyLevelOpen which of them can be pressed. A press
 * goes through PlayLevel to the GameManager or to the play-again popup. BuildRow lays the buttons
 * out at the reference width, then FitLevelList rearranges and scales the whole list to the window
 * on every update. Level counts and locks are read once, while the scene is built.
 */
#include "game/ui/LobbyScene.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/services/AdsManager.h"
#include "game/ui/AdScreens.h"
#include "game/ui/InventoryCounters.h"
#include "game/ui/PopupKit.h"
#include "game/ui/PopupRate.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SoundButton.h"
#include "game/ui/UILobbyController.h"
#include "game/ui/UINoInternet.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

namespace {

// Layout, in canvas units of the 1080x1920 reference.
constexpr float kTop = 200;  // below the title
// The least width of the list: fewer columns do not make it narrower.
constexpr float kContentWidth = 1020;
constexpr float kLabelHeight = 52;
// A line of n buttons is n * 170 - 14 wide, as no gap follows the last one. Six take 1006 of the
// 1020 units; seven would need 1176.
constexpr float kButtonW = 156, kButtonH = 100, kGap = 14, kRowGap = 18;
constexpr float kSideMargin = 20, kBottomMargin = 30;
// Buttons a line when nothing else fits better: as many as the reference width holds.
constexpr int kColumns = static_cast<int>((kContentWidth + kGap) / (kButtonW + kGap));
// Bounds the search for DIY templates on disk in LobbyLevelCount.
constexpr int kMaxDIYBackgrounds = 100;
constexpr Color kLockedFace = Color::FromHex(0x9A9AA4);

// The heading the player sees; object names use ModeName instead. A mode added to LobbyModes needs
// a case here, or its row gets an empty heading.
const char* ModeLabel(EModeGamePlay mode) {
    switch (mode) {
        case EModeGamePlay::MAIN:
            return "Main";
        case EModeGamePlay::MODE_HARD:
            return "Hard";
        case EModeGamePlay::MODE_COLLECT:
            return "Collection";
        case EModeGamePlay::MODE_CLONE_LEVEL:
            return "More levels";
        case EModeGamePlay::MODE_TEST:
            return "Test";
        case EModeGamePlay::MODE_CHALLENGE:
            return "Challenge";
        case EModeGamePlay::MODE_ENDLESS:
            return "Endless";
        case EModeGamePlay::MODE_RANDOM_MAP:
            return "Random map";
        case EModeGamePlay::MODE_DIY:
            return "DIY";
        default:
            return "";
    }
}

// Prefers the level's configured name and falls back to its number. Indexes start at 0 and the
// shown numbers at 1, so index 0 reads "1".
std::string ButtonText(EModeGamePlay mode, int index) {
    if (mode == EModeGamePlay::MODE_RANDOM_MAP) return "Random";
    if (const DataSystem* data = DataSystem::Instance)
        if (const InfoLevelShow* info = data->DataConfigLevelInfo.GetLevel(mode, index);
            info && !info->name.empty())
            return info->name;
    return std::to_string(index + 1);
}

// A cleared level offers to look at it or play it again; any other open level starts.
void PlayLevel(EModeGamePlay mode, int index) {
    GameManager* root = GameManager::Instance;
    if (!root) return;
    // Random maps leave here, before the cleared-level test, so they never offer the play-again
    // popup.
    if (mode == EModeGamePlay::MODE_RANDOM_MAP) {
        root->PlayLevelRandom(mode, index);
        return;
    }
    const ControllerItemModeNormal* store = root->controllerItemModeGame.get();
    // If the store or the lobby controller is missing, or the popup reports that it did not open,
    // the level simply starts.
    if (store && store->IsClearMap(mode, index) && UILobbyController::Instance &&
        UILobbyController::Instance->OpenUIPlayAgain(mode, index))
        return;
    root->PlayLevelNormal(mode, index);
}

// Pins `go` by its top-left corner at `pos` below its parent's top-left corner.
RectTransform* PinTopLeft(GameObject* go, Vec2 pos, Vec2 size) {
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    // Callers measure y downwards while the anchored position grows upwards, hence the sign: a
    // `pos` of {0, 150} becomes {0, -150}.
    rt->anchoredPosition = {pos.x, -pos.y};
    rt->sizeDelta = size;
    return rt;
}

// Keeps the level list inside the window, for the window as it is now (it follows resizes): the
// buttons flow into as many columns as make them largest on screen (a wide window takes long
// lines, a tall one more of them), then the list is scaled down (never up) to fit the room the
// canvas leaves below the title.
class FitLevelList : public Component {
  public:
    Vec2 natural;  // the list's unscaled size, canvas units, as last laid out

    // Works in two steps: Flow places the buttons for the best column count and updates `natural`,
    // then the scale is taken from `natural`. Swapping them would scale by the size of the old
    // layout.
    void Fit() {
        const Canvas* canvas = RootCanvasOf(gameObject());
        if (!canvas) return;
        // The ad banner's strip, while it shows, is no room for levels.
        const float banner =
            AdScreens::Instance && AdScreens::Instance->bannerShown() ? AdsManager::kBannerHeight : 0;
        // On a 1080x1920 canvas without the banner this leaves 1040 by 1690.
        const Vec2 room = canvas->size() - Vec2{2 * kSideMargin, kTop + kBottomMargin + banner};
        // The rows are counted until some are found and then kept, so buttons added or removed
        // later would not change the layout.
        if (counts_.empty()) counts_ = RowCounts();
        if (!counts_.empty()) Flow(BestColumns(room));
        // ScaleIn divides by both sides. With no level buttons Flow never runs, and `natural` is
        // what BuildLobbyScene stored.
        if (natural.x <= 0 || natural.y <= 0) return;
        float scale = ScaleIn(room, natural);
        // Margins wider than the window make `room` negative, and the scale with it.
        if (scale <= 0) scale = 0.01f;  // a window too small for anything: keep it drawable
        transform().localScale = {scale, scale};
    }

    // The list's size with `columns` buttons a line.
    static Vec2 SizeFor(const std::vector<int>& counts, int columns) {
        float height = 0;
        // Each row brings its gap, the last one too, just as BuildLobbyScene adds up the height.
        for (int count : counts) height += RowHeight(count, columns) + kRowGap;
        // Ten columns are 10 * 170 - 14 = 1686 wide; three would be 496 but still count as 1020.
        return {std::max(kContentWidth, columns * (kButtonW + kGap) - kGap), height};
    }
    static float RowHeight(int count, int columns) {
        // Rounds up, so a part-filled line counts whole: 7 buttons in 6 columns make 2 lines, and
        // the row is 52 + 2 * 114 = 280 high. `columns` must be at least 1.
        const int lines = (count + columns - 1) / columns;
        return kLabelHeight + lines * (kButtonH + kGap);
    }

  protected:
    void Start() override { Fit(); }
    // Running on each update also follows the banner as it appears or goes; Flow returns early
    // while the column count stays the same.
    void Update() override { Fit(); }

  private:
    // The tighter side decides and 1 is the ceiling: a list of 1020 by 3380 in a room of 1040 by
    // 1690 gets 0.5.
    static float ScaleIn(Vec2 room, Vec2 size) { return std::min({1.0f, room.x / size.x, room.y / size.y}); }

    // The level buttons of each row, in order (a row's buttons are its children with a Button).
    std::vector<int> RowCounts() const {
        std::vector<int> counts;
        for (Transform* row : transform().children()) {
            int n = 0;
            // The heading has no Button and adds 0.
            for (Transform* child : row->children())
                n += child->gameObject()->GetComponent<Button>() != nullptr;
            // Flow skips rows without buttons too, so the positions it sets and the height from
            // SizeFor cover the same rows.
            if (n > 0) counts.push_back(n);
        }
        return counts;
    }

    // Tries each column count up to the longest row; beyond that the list gets wider but no
    // shorter. One row of 60 in a room of 3000 by 1000 scales to about 0.83 with 6 columns and
    // 0.91 with 7, and reaches 1 with 8, which wins.
    int BestColumns(Vec2 room) const {
        int widest = 1;
        for (int count : counts_) widest = std::max(widest, count);
        int best = kColumns;
        float bestScale = ScaleIn(room, SizeFor(counts_, kColumns));
        for (int columns = 1; columns <= widest; ++columns) {
            const float scale = ScaleIn(room, SizeFor(counts_, columns));
            // The small margin keeps ties and rounding differences from changing the layout: the
            // default stays unless another count is clearly better, and among equals the fewest
            // columns win.
            if (scale > bestScale + 1e-4f) {
                best = columns;
                bestScale = scale;
            }
        }
        return best;
    }

    void Flow(int columns) {
        // columns_ starts at 0, which no layout uses, so the first call always goes through.
        if (columns == columns_) return;
        columns_ = columns;
        const Vec2 size = SizeFor(counts_, columns);
        float top = 0;
        for (Transform* row : transform().children()) {
            int i = 0;
            for (Transform* child : row->children()) {
                if (!child->gameObject()->GetComponent<Button>()) continue;
                auto* rt = child->gameObject()->GetComponent<RectTransform>();
                rt->anchoredPosition = {(i % columns) * (kButtonW + kGap),
                                        -(kLabelHeight + (i / columns) * (kButtonH + kGap))};
                ++i;
            }
            if (i == 0) continue;
            const float height = RowHeight(i, columns);
            auto* rowRect = row->gameObject()->GetComponent<RectTransform>();
            rowRect->anchoredPosition = {0, -top};
            rowRect->sizeDelta = {size.x, height};
            // The heading spans the full list width, so it has to follow when the columns change.
            if (Transform* label = row->Find("Label"))
                label->gameObject()->GetComponent<RectTransform>()->sizeDelta.x = size.x;
            top += height + kRowGap;
        }
        gameObject()->GetComponent<RectTransform>()->sizeDelta = size;
        // Must match the size just set, as Fit computes the scale from it.
        natural = size;
    }

    std::vector<int> counts_;
    int columns_ = 0;
};

// One mode's row; returns its height.
float BuildRow(Transform* content, EModeGamePlay mode, int count, float top) {
    const std::string modeName = ModeName(mode);
    GameObject* row = CreateUiObject("Row " + modeName, content);
    // The same count as kColumns, 6. This is only the first layout; Flow repeats the position
    // arithmetic for other counts, so a change to the spacing here has to be made there too.
    const int perLine = std::max(1, static_cast<int>((kContentWidth + kGap) / (kButtonW + kGap)));
    const int lines = (count + perLine - 1) / perLine;
    const float height = kLabelHeight + lines * (kButtonH + kGap);
    PinTopLeft(row, {0, top}, {kContentWidth, height});

    Text* label = uishell::MakeText("Label", &row->transform(), {}, {}, ModeLabel(mode), 40, uishell::kBrown);
    PinTopLeft(label->gameObject(), {4, 0}, {kContentWidth, kLabelHeight});
    label->alignment = TextAnchor::MiddleLeft;

    for (int i = 0; i < count; ++i) {
        const Vec2 at{(i % perLine) * (kButtonW + kGap), kLabelHeight + (i / perLine) * (kButtonH + kGap)};
        // The lock is fixed when the button is made; a level opened later shows only after the
        // lobby is built again.
        const bool open = LobbyLevelOpen(mode, i);
        UIImage* face = uishell::MakeImage("", &row->transform(), {}, {}, open ? uishell::kSky : kLockedFace);
        GameObject* go = face->gameObject();
        go->name = "Level " + modeName + " " + std::to_string(i);
        PinTopLeft(go, at, {kButtonW, kButtonH});
        Button* button = go->AddComponent<Button>();
        button->interactable = open;
        // A locked button gets neither the sound nor a listener, besides not being interactable.
        if (open) {
            go->AddComponent<SoundButton>();
            // `mode` and `i` are captured by value because the listener outlives this loop.
            button->onClick.AddListener([mode, i] { PlayLevel(mode, i); });
        }
        const std::string label = open ? ButtonText(mode, i) : ButtonText(mode, i) + "\nLocked";
        Text* text = uishell::MakeText("Text", &go->transform(), {}, {}, label, 30, Color::White());
        text->rectTransform()->Stretch(8);
    }
    // The gap below the row is not included; the caller adds kRowGap.
    return height;
}

}  // namespace

// The order here is the order of the rows from top to bottom. The list is static, so the returned
// reference stays valid.
const std::vector<EModeGamePlay>& LobbyModes() {
    static const std::vector<EModeGamePlay> modes = {
        EModeGamePlay::MAIN,         EModeGamePlay::MODE_HARD,
        EModeGamePlay::MODE_COLLECT, EModeGamePlay::MODE_CLONE_LEVEL,
        EModeGamePlay::MODE_TEST,    EModeGamePlay::MODE_CHALLENGE,
        EModeGamePlay::MODE_ENDLESS, EModeGamePlay::MODE_RANDOM_MAP,
        EModeGamePlay::MODE_DIY,
    };
    return modes;
}

// Without a GameManager every level counts as locked.
bool LobbyLevelOpen(EModeGamePlay mode, int index) {
    const GameManager* root = GameManager::Instance;
    if (!root) return false;
    switch (mode) {
        case EModeGamePlay::MODE_HARD:
            // Hard levels also wait for main level index 1, the second one, whatever their own
            // state.
            return root->IsLevelOpen(EModeGamePlay::MAIN, 1) && root->IsLevelOpen(mode, index);
        case EModeGamePlay::MODE_RANDOM_MAP: {
            const int clones = DataSystem::Instance
                                   ? DataSystem::Instance->LevelModeCount(EModeGamePlay::MODE_CLONE_LEVEL)
                                   : 0;
            // The random map opens with the last of the cloned levels. The count is tested first,
            // so with none the index -1 is never asked for and the mode stays locked.
            return clones > 0 && root->IsLevelOpen(EModeGamePlay::MODE_CLONE_LEVEL, clones - 1);
        }
        default:
            return root->IsLevelOpen(mode, index);
    }
}

int LobbyLevelCount(EModeGamePlay mode) {
    const DataSystem* data = DataSystem::Instance;
    if (!data) return 0;
    switch (mode) {
        case EModeGamePlay::MODE_RANDOM_MAP:
            // One button stands for the whole mode, and only when there are main levels.
            return data->LevelModeCount(EModeGamePlay::MAIN) > 0 ? 1 : 0;
        case EModeGamePlay::MODE_DIY: {
            // Counted by looking for the next template without loading it: the first one that is
            // not there ends the list and is no missing asset to report.
            int n = 0;
            // With an error code the file test returns false instead of throwing, so an unreadable
            // path also ends the count. Templates 0, 1 and 3 without 2 count as 2.
            std::error_code ec;
            while (n < kMaxDIYBackgrounds &&
                   std::filesystem::is_regular_file(
                       std::filesystem::path(Resources::root()) /
                           (DataSystem::MapPathDIY(EModeGamePlay::MODE_DIY, n) + ".json"),
                       ec))
                ++n;
            return n;
        }
        default:
            return std::max(0, data->LevelModeCount(mode));
    }
}

// The level list needs the canvas as its parent, and the popups made at the end need the
// controller's canvases, so the order of these parts matters.
void BuildLobbyScene(Scene&) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    Camera* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = uishell::kCream;
    // The camera draws every layer except UI.
    cam->cullingMask = ~Layers::Mask(Layers::UI);

    GameObject* canvasObj = CreateUiObject("Canvas Lobby", nullptr);
    canvasObj->AddComponent<Canvas>();
    Transform* root = &canvasObj->transform();

    Text* title = uishell::MakeText("Title", root, {}, {}, "Lobby", 96, uishell::kCoral);
    auto* titleRect = title->rectTransform();
    titleRect->anchorMin = titleRect->anchorMax = {0.5f, 1};
    titleRect->pivot = {0.5f, 1};
    // The title reaches from 40 to 180 units below the top edge, so it ends above the list, which
    // starts at kTop.
    titleRect->anchoredPosition = {0, -40};
    titleRect->sizeDelta = {300, 140};

    // The top bar: keys and gems on the left, the settings on the right.
    counters::MakeKeyCounter(root, {0, 1}, {110, -110});
    counters::MakeGemCounter(root, {0, 1}, {290, -110});
    UIImage* settings = uishell::MakeImage("Button Settings", root, {-110, -110}, {150, 150}, Color::White());
    settings->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    // Anchored to the top right corner, so the offset of -110, -110 counts inwards from there.
    settings->rectTransform()->anchorMin = settings->rectTransform()->anchorMax = {1, 1};
    popupkit::MakeIcon("Icon", &settings->transform(), "icon_settings", {0, 6}, 86);
    settings->gameObject()->AddComponent<SoundButton>();
    // The controller is created only at the end of this function, so it is looked up when the
    // button is pressed and not captured here.
    settings->gameObject()->AddComponent<Button>()->onClick.AddListener([] {
        if (UILobbyController::Instance) UILobbyController::Instance->OpenUIPause();
    });

    GameObject* content = CreateUiObject("Levels", root);
    auto* contentRect = content->GetComponent<RectTransform>();
    // Hung from the top centre, so the list stays centred and keeps its top edge when Flow changes
    // its width.
    contentRect->anchorMin = contentRect->anchorMax = {0.5f, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->anchoredPosition = {0, -kTop};

    // Serves as both the top of the next row and the total so far. Modes without levels are
    // skipped and leave no gap.
    float height = 0;
    for (EModeGamePlay mode : LobbyModes()) {
        const int count = LobbyLevelCount(mode);
        if (count <= 0) continue;
        height += BuildRow(&content->transform(), mode, count, height) + kRowGap;
    }
    if (height == 0) {
        Text* none =
            uishell::MakeText("No Levels", &content->transform(), {}, {}, "No levels", 50, uishell::kBrown);
        PinTopLeft(none->gameObject(), {0, 0}, {kContentWidth, 100});
        height = 100;
    }
    contentRect->sizeDelta = {kContentWidth, height};
    // Everything shows at once: a list larger than the room left is scaled down to fit.
    auto* fit = content->AddComponent<FitLevelList>();
    // Gives Fit a size to work with when there are no buttons and Flow never sets one.
    fit->natural = {kContentWidth, height};
    // Fitting here already settles the layout before the component's own Start runs.
    fit->Fit();

    RegisterPopupTemplates();
    // Has to come before the two dialogs below, which are created on its canvases.
    UILobbyController* registry = UILobbyController::Create();
    registry->uiNoInternet = UINoInternet::Create(registry->canvasUITop);
    registry->uiRate = PopupRate::Create(registry->canvasDialogPopup);
}
