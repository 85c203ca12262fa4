#pragma once

#include "orvane/orvane.h"

/// A chip of the tag strip. Its data is the tag, and its object has the text.
class TagController final : public InstantiateController {
public:
    QString m_tag;

    bool isActive() const;

    void SetSelf(const QString& data) override;
    void Run();
    void ForceRun();
    void OnTagChanged();

private:
    Text& _text() const { return *object().Get<Text>(); }
    Color _color() const { return AppColors::Get(isActive() ? "RED" : "GRAY"); }

    RoutineHandle _coroutine;
};
