/*
 * Frees memory on two timers that run on the scene's clock: one unloads unused resources, the
 * other trims the heap when it holds a large enough share of physical memory. The static
 * operations record when they ran, so a manual call also postpones the next timed one.
 */
#include "orvane/optimisers/memory_optimiser.h"

#include "engine/scene/scene.h"

#include <malloc.h>
#include <unistd.h>

namespace Kestrelworks::Orvane::Optimisers {

namespace {

/// The first interval between collection checks counts from here.
constexpr double FirstCollectionTime = 300;

struct Recommended {
    float unloadDuration;
    float collectionSize;
    float collectionDuration;
};

constexpr Recommended Mobile{30, 30, 300};
constexpr Recommended Desktop{60, 60, 600};

// The arena figure leaves out blocks that malloc maps separately. 2 GiB on an 8 GiB machine gives
// 25, below the mobile limit of 30.
double HeapPercentage() {
    return 100 * double(mallinfo2().arena) / (double(sysconf(_SC_PHYS_PAGES)) * double(sysconf(_SC_PAGESIZE)));
}

} // namespace

void MemoryOptimiser::OptimiseUnload() {
    if (!IsReady())
        return;
    Scene::Current().resources.UnloadUnused();
    Instance->_unloadTime = Scene::Current().time();
}

void MemoryOptimiser::OptimiseCollection() {
    if (!IsReady())
        return;
    malloc_trim(0);
    Instance->_collectionTime = Scene::Current().time();
}

void MemoryOptimiser::Optimise(bool useUnload, bool useCollection) {
    if (useUnload)
        OptimiseUnload();
    if (useCollection)
        OptimiseCollection();
}

void MemoryOptimiser::_Reset() {
    _unloadTime = 0;
    // A start that lies ahead delays the first check: with the mobile 300 s it comes after 600 s
    // of scene time, with the desktop 600 s after 900 s.
    _collectionTime = FirstCollectionTime;
    if (!ApplicationController::Instance->useRecommendedSettings)
        return;
    const Recommended& recommended = CurrentDevice().profile.isMobile ? Mobile : Desktop;
    useUnload = true;
    useCollection = true;
    unloadDuration = recommended.unloadDuration;
    collectionSize = recommended.collectionSize;
    collectionDuration = recommended.collectionDuration;
}

void MemoryOptimiser::OnUpdate() {
    if (!IsReady() || !SceneController::CanOptimise)
        return;
    const double now = Scene::Current().time();
    if (useUnload && now - _unloadTime > unloadDuration)
        OptimiseUnload();
    if (useCollection && now - _collectionTime > collectionDuration) {
        // Stamped even if the heap turns out small, so it is measured once per interval and not in
        // every later frame.
        _collectionTime = now;
        if (HeapPercentage() > collectionSize)
            OptimiseCollection();
    }
}

} // namespace Kestrelworks::Orvane::Optimisers
