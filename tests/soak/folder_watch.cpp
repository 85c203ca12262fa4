/*
 * Reads the changes to one folder from inotify and works out what files a kill in the middle of
 * them would have left. `Take` drains the queued events in order and `Read` collects the bytes as
 * they are now, which gives a caller the files before, the events and the files after.
 * `LeftByKill` replays the events over names alone, since inotify tells no contents, and then
 * gives each file its first bytes, its final bytes or a part of them.
 */
#include "soak/folder_watch.h"

#include <QDir>
#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace soak {

namespace {

// Opening and reading are not watched, so `Read` adds no events of its own.
constexpr quint32 Watched = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

std::optional<FileEvent::Kind> KindOf(quint32 mask) {
    using enum FileEvent::Kind;
    if (mask & IN_ISDIR)
        return std::nullopt;
    for (const auto [bit, kind] : {std::pair{IN_CREATE, Create},
                                   {IN_MODIFY, Modify},
                                   {IN_CLOSE_WRITE, Close},
                                   {IN_MOVED_FROM, MovedFrom},
                                   {IN_MOVED_TO, MovedTo},
                                   {IN_DELETE, Delete}}) {
        if (mask & bit)
            return kind;
    }
    return std::nullopt;
}

/// A file as the replay knows it: what it held at first, and how far its writing had gone.
struct Replayed {
    enum Stage { Untouched, Writing, Written };
    int id = 0;
    Stage stage = Untouched;
};

/// Follows each file through its renames, giving each a number of its own.
class Names {
public:
    // Numbers follow the order of the map, so replays that start from the same files agree on
    // them, and bytes found in one replay can be looked up in another.
    explicit Names(const Files& before) {
        for (const auto& name : before | std::views::keys)
            _ids[name] = {++_last};
    }

    void Apply(const FileEvent& event) {
        using enum FileEvent::Kind;
        switch (event.kind) {
        // A created file is a new one even under a known name; it stays `Untouched`, and so empty,
        // until its first write.
        case Create: _ids[event.name] = {++_last}; break;
        // `++_last` runs even when the name is known. That leaves gaps in the numbers, but the
        // same gaps in each replay.
        case Modify: _ids.try_emplace(event.name, Replayed{++_last}).first->second.stage = Replayed::Writing; break;
        case Close:
            // A close with no write before it leaves the file `Untouched`, so that it keeps its
            // first bytes.
            if (Replayed& file = _ids.try_emplace(event.name, Replayed{++_last}).first->second;
                file.stage == Replayed::Writing)
                file.stage = Replayed::Written;
            break;
        case MovedFrom:
            if (const auto moved = _ids.extract(event.name))
                _moving[event.cookie] = moved.mapped();
            break;
        case MovedTo:
            // This drops the number of a file that the rename replaces, which is how `LeftByKill`
            // learns that its bytes are lost. With no first half under the cookie, the file gets a
            // new number.
            _ids[event.name] = _moving.contains(event.cookie) ? _moving[event.cookie] : Replayed{++_last};
            break;
        case Delete: _ids.erase(event.name); break;
        }
    }

    const std::map<QString, Replayed>& files() const { return _ids; }

private:
    std::map<QString, Replayed> _ids;
    std::map<quint32, Replayed> _moving;
    int _last = 0;
};

} // namespace

Files LeftByKill(const Files& before, const std::vector<FileEvent>& events, const Files& after, std::size_t count,
                 double share) {
    // Each file's final bytes, found by following the names to the end.
    Names whole(before);
    for (const FileEvent& event : events)
        whole.Apply(event);
    std::map<int, QByteArray> finalBytes;
    for (const auto& [name, file] : whole.files())
        finalBytes[file.id] = after.contains(name) ? after.at(name) : QByteArray();
    const Names first(before);
    std::map<int, QByteArray> firstBytes;
    for (const auto& [name, file] : first.files())
        firstBytes[file.id] = before.at(name);

    // A version that a later write of the same batch replaced was never seen whole, so the kill falls no later than
    // the last point where every file written holds a version that was.
    const auto isKnown = [&](const Names& names) {
        // Say a temporary file is created, written, closed and renamed over another, twice. The
        // first version's number is gone at the end, so a kill after event 3 falls back past 2 to
        // event 1, where the file is still empty.
        return std::ranges::all_of(names.files() | std::views::values, [&](const Replayed& file) {
            return file.stage == Replayed::Untouched || finalBytes.contains(file.id);
        });
    };
    Names cut(before);
    // Events cannot be undone, so each shorter try replays from the start. If none fits, `cut`
    // stays at the files before.
    for (std::size_t n = std::min(count, events.size()); n > 0; --n) {
        Names tried(before);
        for (std::size_t i = 0; i < n; ++i)
            tried.Apply(events[i]);
        if (isKnown(tried)) {
            cut = tried;
            break;
        }
    }
    Files left;
    for (const auto& [name, file] : cut.files()) {
        const QByteArray& bytes = finalBytes[file.id];
        switch (file.stage) {
        case Replayed::Untouched: left[name] = firstBytes[file.id]; break;
        // With 200 final bytes and a share of 0.25, the first 50 are left.
        case Replayed::Writing: left[name] = bytes.left(qsizetype(double(bytes.size()) * share)); break;
        case Replayed::Written: left[name] = bytes; break;
        }
    }
    return left;
}

FolderWatch::FolderWatch(const QString& folder) : _folder(folder), _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (_fd < 0 || inotify_add_watch(_fd, QFile::encodeName(folder), Watched) < 0)
        throw std::runtime_error("cannot watch the folder " + folder.toStdString());
}

FolderWatch::~FolderWatch() {
    close(_fd);
}

std::vector<FileEvent> FolderWatch::Take() {
    std::vector<FileEvent> events;
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    // The descriptor does not block: once the queue is empty, `read` returns -1 and the loop ends.
    for (ssize_t length; (length = read(_fd, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            // After an overflow the system has dropped events, and a replay with gaps would give
            // wrong files.
            if (event.mask & IN_Q_OVERFLOW)
                throw std::runtime_error("the watch on " + _folder.toStdString() + " has missed changes");
            if (const auto kind = KindOf(event.mask); kind && event.len > 0)
                events.push_back({*kind, QFile::decodeName(name), event.cookie});
            // A record is its header and `len` bytes of padded name, so the step must use `len`
            // and not the length of the text.
            at += ssize_t(sizeof event + event.len);
        }
    }
    return events;
}

Files FolderWatch::Read() const {
    Files files;
    const QDir folder(_folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.filePath(name));
        // A file that cannot be opened, such as one removed since the listing, is left out.
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

} // namespace soak
