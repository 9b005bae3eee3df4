#include "engine/word_lists.h"

#include "engine/comma_text.h"
#include "engine/replace_plan.h"

#include <chrono>
#if defined(__unix__)
#include <sys/stat.h>
#endif

#include "engine/text_codec.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace kirogi {
namespace {

bool switchedOn(ListId id, std::u16string_view f0) {
    return f0 == u"1" || (ListInfo(id).secondKind && f0 == u"2");
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data;
    char buf[1 << 16];
    do {
        in.read(buf, sizeof buf);
        data.append(buf, static_cast<std::size_t>(in.gcount()));
    } while (in);
    if (in.bad()) return std::nullopt;
    return data;
}

} // namespace

std::u16string DecodeListText(std::string_view bytes) {
    return DecodeTextFile(bytes, Unmarked::Utf16LE);
}

std::vector<ListEntry> ParseWordList(std::string_view bytes, ListId id) {
    const std::u16string text = DecodeListText(bytes);
    const std::size_t minFields = ListMinFields(id);
    std::vector<ListEntry> entries;
    for (const std::u16string_view line : SplitLines(text)) {
        ListEntry fields = SplitCommaText(line);
        if (fields.size() >= minFields && switchedOn(id, fields[0]))
            entries.push_back(std::move(fields));
    }
    return entries;
}

const ReplacePlan& WordLists::plan(ListId key, const std::function<ReplacePlan()>& build) const {
    CachedPlan& c = plans_[static_cast<std::size_t>(key)];
    if (!c.plan || c.generation != generation_) {
        c.plan = std::make_shared<const ReplacePlan>(build());
        c.generation = generation_;
    }
    return *c.plan;
}

// One system call per file in the usual case.
WordLists::Stamp WordLists::stampOf(const std::filesystem::path& p, bool& regular,
                                    bool& watchable) {
    Stamp stamp;
    regular = false;
    watchable = false;
#if defined(__unix__)
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) {
        watchable = true; // its creation is heard of
        return stamp;
    }
    if (S_ISLNK(st.st_mode)) {
        if (::stat(p.c_str(), &st) != 0) return stamp;
    } else {
        watchable = st.st_nlink == 1;
    }
    stamp.exists = true;
    regular = S_ISREG(st.st_mode);
    stamp.size = static_cast<std::uintmax_t>(st.st_size);
    stamp.mtime = std::filesystem::file_time_type(std::chrono::seconds(st.st_mtim.tv_sec) +
                                                  std::chrono::nanoseconds(st.st_mtim.tv_nsec));
#else
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    if (ec || !fs::exists(st)) return stamp;
    stamp.exists = true;
    regular = fs::is_regular_file(st);
    stamp.size = fs::file_size(p, ec);
    if (ec) stamp.size = 0;
    stamp.mtime = fs::last_write_time(p, ec);
    if (ec) stamp.mtime = {};
#endif
    return stamp;
}

void WordLists::refresh(bool force) {
    if (folder_.empty()) return;
    if (paths_.empty())
        for (std::size_t k = 0; k < kListCount; ++k)
            paths_.push_back(path(static_cast<ListId>(k)));

    // Which files to look at: all of them, unless the folder's watch is
    // running and can name the ones that changed. A file it names is read
    // again even if its size and time look the same (an edit within the
    // clock's resolution).
    std::array<bool, kListCount> look{}, named{};
    changed_.clear();
    const bool all = force || !watch_.changes(changed_);
    if (all) {
        // Started before the files are looked at, so that no later change
        // goes unheard.
        watch_.start(folder_);
        look.fill(true);
    } else {
        for (std::size_t k = 0; k < kListCount; ++k)
            look[k] = !read_[k];
        for (const std::string& name : changed_)
            for (std::size_t k = 0; k < kListCount; ++k)
                if (name == ListFileName(static_cast<ListId>(k))) look[k] = named[k] = true;
    }

    bool watchable = true;
    for (std::size_t k = 0; k < kListCount; ++k) {
        if (!look[k]) continue;
        const std::filesystem::path& p = paths_[k];
        // The stamp is taken before the file is read: an edit made while it
        // is read gives a newer stamp and the file is read again next time.
        bool regular = false, heard = false;
        const Stamp stamp = stampOf(p, regular, heard);
        watchable = watchable && heard;
        if (!force && !named[k] && read_[k] && stamps_[k] == stamp) continue;

        lists_[k].clear();
        ++generation_; // every plan built from the lists is out of date
        read_[k] = false;
        if (!stamp.exists) {
            // A missing file is an empty list, and stays one until it appears.
            stamps_[k] = stamp;
            read_[k] = true;
            continue;
        }
        if (!regular) continue;
        const std::optional<std::string> bytes = readFile(p);
        if (!bytes) continue;
        lists_[k] = ParseWordList(*bytes, static_cast<ListId>(k));
        stamps_[k] = stamp;
        read_[k] = true;
    }
    // A file the watch cannot follow is checked at every refresh.
    if (!watchable) watch_.stop();
}

} // namespace kirogi
