/*
 * Decides at start whether the shipped data must be installed, by testing the system folder for
 * the marker named from kDataVersion. When the marker is missing, InstallProc copies the data.
 * Only after full success is the marker written, other markers deleted and earlier versions'
 * leftovers removed. A failed run therefore leaves no marker, and the next start retries.
 */
#include "shell/data_version.h"

#include "engine/text_codec.h"
#include "shell/atomic_file.h"
#include "shell/install.h"

#include <vector>

namespace fs = std::filesystem;

namespace kirogi {

// "10.8" gives digits "108" and Leaf108.txt; "9" gives Leaf900.txt, "1.2" gives Leaf120.txt, and
// "1.2.3.4.5" has five digits and gives Leaf999.txt.
std::string MakeLeafFileName(std::string_view version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    int number = 999;
    const bool allDigits = digits.find_first_not_of("0123456789") == std::string::npos;
    // The four-digit limit also keeps stoi within int range.
    if (allDigits && !digits.empty() && digits.size() <= 4) {
        const int value = std::stoi(digits);
        number = digits.size() == 1 ? value * 100 : digits.size() == 2 ? value * 10 : value;
    }
    return "Leaf" + std::to_string(number) + ".txt";
}

std::error_code MakeLeafFile(const fs::path& file) {
    return WriteFileAtomic(file, "Kirogi data version " + std::string(kDataVersion) + "\r\n");
}

void DeleteOldLeafFiles(const fs::path& folder, std::string_view keep) {
    std::error_code ec;
    std::vector<fs::path> old;
    // A listing error ends the scan quietly. Paths are collected first and removed afterwards, so
    // the folder is not changed while it is iterated; directories with matching names are kept.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("Leaf") && name.ends_with(".txt") && name.size() >= 8 &&
            name != keep && !it->is_directory(ec))
            old.push_back(it->path());
    }
    for (const fs::path& p : old)
        fs::remove(p, ec);
}

void DeleteOldFiles(const Folders& folders) {
    std::error_code ec;
    fs::remove(folders.SysFolder / "Ondalix.rng", ec);
    for (const char* name : {"special1A.txt", "special1B.txt", "special2.txt"})
        fs::remove(folders.UsrTblFolder / name, ec);
}

DataCheck CheckDataVersion(const Folders& folders, MessageBoxes& boxes) {
    const std::string LeafFile = MakeLeafFileName();
    std::error_code ec;
    // An error while testing counts as absent and leads to a reinstall.
    if (fs::exists(folders.SysFolder / LeafFile, ec)) return DataCheck::Current;

    const CopyReport report = InstallProc(folders);
    if (!report.ok()) {
        std::u16string text = u"データのインストール中に、次のファイルをコピーできませんでした。\n";
        // At most five failed paths are listed, with one extra line standing for the rest.
        for (std::size_t i = 0; i < report.failed.size() && i < 5; ++i)
            text += U16(report.failed[i].string()) + u"\n";
        if (report.failed.size() > 5) text += u"ほか\n";
        text += u"次回の起動時にもう一度インストールします。";
        boxes.Warning(text);
        return DataCheck::Failed;
    }
    // Without a system folder (already reported at start) the marker cannot be
    // written; the next start then installs again, which loses nothing.
    MakeLeafFile(folders.SysFolder / LeafFile);
    // This runs only after a successful install, so other markers go only once this version's data
    // is in place.
    DeleteOldLeafFiles(folders.SysFolder, LeafFile);
    DeleteOldFiles(folders);
    return DataCheck::Installed;
}

} // namespace kirogi
