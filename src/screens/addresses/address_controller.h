#pragma once

#include "orvane/orvane.h"

/// One row of the address list. Its data is the address's code.
class AddressController final : public InstantiateController {
public:
    Ref<Text> name;
    Ref<Text> text;
    Ref<ProceduralAnimator> mark;

    const QString& code() const { return _code; }
    bool isSelected() const { return mark->state; }

    void SetSelf(const QString& data) override;
    void Run();
    void ForceRun(bool value) { mark->Animate(value); }

private:
    QString _code;
};
