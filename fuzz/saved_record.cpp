// The saved-record reader: the game reads its records back from the preference store as JSON text,
// and a damaged store can hold any text at all. Reading must never crash, and a record that reads
// must write text that reads back to the same record (what the game saves after loading is what
// it loaded).

#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/levels/InforLevel.h"
#include "game/levels/InforUnlockLevel.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/services/InfoLevelPlay.h"
#include "game/util/HelperTool.h"

namespace {

template <class T>
void ReadWriteRead(const std::string& text) {
    std::optional<T> first = HelperTool::JsonToObject<T>(text);
    if (!first) return;
    const std::string written = HelperTool::ObjectToJson(*first);
    std::optional<T> second = HelperTool::JsonToObject<T>(written);
    if (!second) fuzz::Fail("a written record does not read back", written);
    const std::string rewritten = HelperTool::ObjectToJson(*second);
    if (rewritten != written)
        fuzz::Fail("a record changes on its way through the store", written + " -> " + rewritten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    ReadWriteRead<InforLevel>(text);
    ReadWriteRead<InforUnlockLevel>(text);
    ReadWriteRead<std::vector<TutInfo>>(text);
    ReadWriteRead<InfoLevelPlay>(text);
    ReadWriteRead<MapDIYSaveKey>(text);
    ReadWriteRead<std::vector<ItemDIY>>(text);
    return 0;
}
