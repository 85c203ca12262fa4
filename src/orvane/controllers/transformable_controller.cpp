#include "orvane/controllers/transformable_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "orvane/controllers/io_controller.h"
#include "orvane/controllers/transformable_group_controller.h"
#include "orvane/utilities/string_helper.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>

namespace Kestrelworks::Orvane::Controllers {

namespace {

using Group = TransformableGroupController;

QString LayoutFile(const QString& stem) {
    return stem + ".json";
}

QString OriginalFile(const QString& stem) {
    return stem + "_Original.json";
}

const QString& DataFolder() {
    return CurrentDevice().profile.persistentDataPath;
}

bool IsStored(const QString& file) {
    return IOController::FileExists(file, DataFolder());
}

bool IsFinite(const TransformableData& layout) {
    return std::isfinite(layout.localPosition.lengthSquared() + layout.localEulerAngles.lengthSquared() +
                         layout.localScale.lengthSquared() + layout.sizeDelta.lengthSquared());
}

} // namespace

TransformableController::TransformableController() : Dependent(&Group::IsReady) {}

void TransformableController::OnAllowTransformChanged(int announcedLevel) {
    _ShowParts(false, false);
    if (announcedLevel != level)
        return;
    Unselect();
    if (std::exchange(*Group::SelectImmediately, false))
        Select();
}

void TransformableController::Select() {
    if (!Group::AllowTransform)
        return;
    _ClearHistory();
    QuickSave();
    _ShowParts(false, true);
    Group::Select(this);
}

void TransformableController::Unselect() {
    if (!Group::AllowTransform)
        return;
    _ClearHistory();
    _ShowParts(true, false);
    Group::Unselect(this);
}

void TransformableController::Reset() {
    if (!Group::AllowTransform || !_Load(OriginalFile(_name)))
        return;
    _ClearHistory();
    QuickSave();
}

void TransformableController::Translate(float x, float y, float z) {
    _Step({.localPosition = {x, y, z}});
}

void TransformableController::Rotate(float x, float y, float z) {
    _Step({.localEulerAngles = {x, y, z}});
}

void TransformableController::Scale(float x, float y, float z) {
    _Step(useSizeDelta ? TransformableData{.sizeDelta = {x, y}} : TransformableData{.localScale = {x, y, z}});
}

void TransformableController::QuickSave() {
    const TransformableData snapshot = _Snapshot();
    if (!_history.empty() && snapshot.IsEqual(_history[_historyIndex]))
        return;
    _DropRedoSteps();
    _historyIndex = _history.size();
    _history.push_back(snapshot);
}

void TransformableController::Undo() {
    // What has changed since the last snapshot is a step too.
    QuickSave();
    if (_historyIndex > 0)
        _Apply(_history[--_historyIndex]);
}

void TransformableController::Redo() {
    if (_historyIndex + 1 < _history.size())
        _Apply(_history[++_historyIndex]);
}

void TransformableController::Save() {
    QuickSave();
    // Before its set-up it has no name, and has not taken the layout that it would overwrite.
    if (!_name.isEmpty())
        _Write(LayoutFile(_name));
}

void TransformableController::Set() {
    _Load(LayoutFile(_Stem()));
}

void TransformableController::_Reset() {
    const bool isEditable = reference.isEmpty();
    if (level == NextFreeLevel)
        level = Group::GetLevel();
    if (_name.isEmpty()) {
        _name = _Stem();
        _ShowParts(false, false);
        if (isEditable)
            _Wire();
    }

    if (!streamingAssets.isEmpty() && !IsStored(OriginalFile(_name)))
        _CopyShippedFiles();
    if (isEditable && !IsStored(OriginalFile(_name)))
        _Write(OriginalFile(_name));
    if (_hasLayout)
        return;

    if (IsStored(LayoutFile(_name))) {
        _hasLayout = _Load(LayoutFile(_name));
        if (_hasLayout && !isEditable)
            _Retire();
    } else if (isEditable) {
        _hasLayout = true;
        _Write(LayoutFile(_name));
    }
}

void TransformableController::_Wire() {
    const auto bind = [this](const Ref<SceneObject>& part, void (TransformableController::*operation)()) {
        if (const Ref<Button> button = part ? part->Get<Button>() : nullptr)
            button->onClick.Add(this, operation);
    };
    bind(selector, &TransformableController::Select);
    bind(identifier, &TransformableController::Unselect);
    Group::Instance->onAllowTransformChanged.Add(this, &TransformableController::OnAllowTransformChanged);
}

void TransformableController::_CopyShippedFiles() const {
    const QString shipped = CurrentDevice().profile.streamingAssetsPath + '/' + streamingAssets;
    for (const QString& file : {OriginalFile(_name), LayoutFile(_name)})
        if (!IsStored(file))
            IOController::Copy(shipped + '/' + file, DataFolder() + '/' + file);
}

void TransformableController::_Retire() {
    for (const Ref<SceneObject>& part : {identifier, selector})
        if (part)
            part->Destroy();
    // The object stays on screen, and needs its pictures.
    canCleanMemoryOnDestroy = false;
    Destroy();
}

void TransformableController::_ShowParts(bool showSelector, bool showIdentifier) {
    if (selector)
        selector->SetActive(showSelector);
    if (identifier)
        identifier->SetActive(showIdentifier);
}

TransformableData TransformableController::_Snapshot() const {
    const Vector2 position = rect().anchoredPosition();
    TransformableData layout{.localPosition = {position.x, position.y, _applied.localPosition.z()},
                             .localEulerAngles = _applied.localEulerAngles};
    if (rect().rotation() != QQuaternion::fromEulerAngles(layout.localEulerAngles))
        layout.localEulerAngles = rect().rotation().toEulerAngles();
    if (useSizeDelta)
        layout.sizeDelta = rect().sizeDelta();
    else
        layout.localScale = {rect().scale().x, rect().scale().y, _applied.localScale.z()};
    return layout;
}

void TransformableController::_Apply(const TransformableData& layout) {
    _applied = layout;
    rect().anchoredPosition = {layout.localPosition.x(), layout.localPosition.y()};
    rect().rotation = QQuaternion::fromEulerAngles(layout.localEulerAngles);
    if (useSizeDelta)
        rect().sizeDelta = layout.sizeDelta;
    else
        rect().scale = {layout.localScale.x(), layout.localScale.y()};
}

void TransformableController::_Step(const TransformableData& change) {
    const TransformableData now = _Snapshot();
    const TransformableData next{now.localPosition + change.localPosition,
                                 now.localEulerAngles + change.localEulerAngles, now.localScale + change.localScale,
                                 now.sizeDelta + change.sizeDelta};
    if (!Group::AllowTransform || !IsFinite(next))
        return;
    _DropRedoSteps();
    _Apply(next);
}

void TransformableController::_ClearHistory() {
    _history.clear();
    _historyIndex = 0;
}

void TransformableController::_DropRedoSteps() {
    if (!_history.empty())
        _history.resize(_historyIndex + 1);
}

QString TransformableController::_Stem() const {
    // Without separators, no name leads out of the data folder.
    static const QRegularExpression Separator(R"([/\\\x00])");
    QString stem = reference.isEmpty() ? StringHelper::GetName(object()) : reference;
    return stem.replace(Separator, "_");
}

bool TransformableController::_Load(const QString& file) {
    const auto layout = TransformableData::FromJson(IOController::ReadAllText(file, DataFolder()));
    if (!layout || !IsFinite(*layout)) {
        qWarning().noquote() << "There is no layout in" << file;
        return false;
    }
    _Apply(*layout);
    return true;
}

void TransformableController::_Write(const QString& file) const {
    IOController::WriteAllText(_Snapshot().ToJson(), file, DataFolder());
}

} // namespace Kestrelworks::Orvane::Controllers
