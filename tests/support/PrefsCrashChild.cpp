// Started by the prefs durability tests, which kill it.
// Usage: prefs_crash_child PATH FIRST COUNT
// Opens the store at PATH and writes keys FIRST.. FIRST+COUNT-1 (see PrefsCrashPattern.h),
// printing "ack N" (flushed) once the write of key N has returned; keys written in a batch are
// acknowledged after the batch closes.
// Usage: prefs_crash_child --die-moving-at STEP PATH
// Opens the store at PATH and kills itself with SIGKILL right after step STEP of moving a
// damaged store aside (see PrefsFile.h); exits 0 when the open never reached that step.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsFile.h"
#include "tests/support/PrefsCrashPattern.h"

using engine::Prefs;

namespace {

void Write(int i) {
    const std::string key = prefs_crash::Key(i);
    switch (prefs_crash::Kind(i)) {
        case 0:
            Prefs::SetInt(key, prefs_crash::IntValue(i));
            break;
        case 1:
            Prefs::SetFloat(key, prefs_crash::FloatValue(i));
            break;
        default:
            Prefs::SetString(key, prefs_crash::StringValue(i));
            break;
    }
}

void Ack(int from, int to) {
    for (int i = from; i < to; ++i) std::printf("ack %d\n", i);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--die-moving-at") {
        const int stop = std::atoi(argv[2]);
        engine::PrefsFile::SetStepHookForTests([stop](int step) {
            if (step == stop) std::raise(SIGKILL);
        });
        Prefs::Open(argv[3]);
        Prefs::Close();
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PATH FIRST COUNT\n", argv[0]);
        return 2;
    }
    const int first = std::atoi(argv[2]);
    const int end = first + std::atoi(argv[3]);
    if (!Prefs::Open(argv[1])) return 1;
    int i = first;
    while (i < end) {
        int groupStart = i - i % prefs_crash::kGroup;
        if (i == groupStart && prefs_crash::Batched(groupStart) && i + prefs_crash::kGroup <= end) {
            {
                Prefs::Batch batch;
                for (int k = 0; k < prefs_crash::kGroup; ++k) Write(i + k);
            }
            Ack(i, i + prefs_crash::kGroup);
            i += prefs_crash::kGroup;
        } else {
            Write(i);
            Ack(i, i + 1);
            ++i;
        }
    }
    Prefs::Close();
    return 0;
}
