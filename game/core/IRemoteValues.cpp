/*
 * Keeps the installed source in one plain pointer, null until Install is called.
 */
#include "game/core/IRemoteValues.h"

namespace {
IRemoteValues* g_source = nullptr;
}

IRemoteValues* IRemoteValues::Current() {
    return g_source;
}

void IRemoteValues::Install(IRemoteValues* source) {
    g_source = source;
}
