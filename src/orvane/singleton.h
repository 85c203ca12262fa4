#pragma once

#include "orvane/dependent.h"

namespace Kestrelworks::Orvane {

/// The predecessor of the first service.
struct NoPredecessor {
    static bool IsReady() { return true; }
};

/// A service of which the scene has one. It is set up once `Predecessor` is ready, wherever the two are in the scene.
/// Until then its static operations do nothing, and give empty values.
template <class Service, class Predecessor>
class Singleton : public Dependent {
public:
    static inline Ref<Service> Instance;

    static bool IsNull() { return !Instance; }
    static bool IsReady() { return Predecessor::IsReady() && Instance && Instance->setupComplete(); }

    static void Reset() {
        if (IsReady())
            Instance->Dependent::Reset();
    }

protected:
    Singleton() : Dependent(&Predecessor::IsReady) {}

private:
    bool _Claim() final {
        if (Instance && Instance.get() != this) {
            Destroy();
            return false;
        }
        Instance = static_cast<Service*>(this);
        return true;
    }
};

} // namespace Kestrelworks::Orvane
