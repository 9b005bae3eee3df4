// Writes the step report of one conversion as the program does: the page
// StepFile.html in the given folder, with the shipped style sheet, logo and
// rule pages copied beside it.
//   write_step_report FOLDER DATA_FOLDER TEXT
#include "engine/text_codec.h"
#include "shell/pronun_commands.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: write_step_report FOLDER DATA_FOLDER TEXT\n";
        return 2;
    }
    const auto text = kirogi::Utf8ToUtf16(argv[3]);
    if (!text) {
        std::cerr << "write_step_report: TEXT is not UTF-8\n";
        return 2;
    }
    kirogi::Folders folders;
    folders.SysFolder = argv[1];
    folders.ProgFolder = argv[2];
    folders.UsrTblFolder = folders.SysFolder / "no user tables"; // the shipped lists
    kirogi::PronunCommands pronun;
    pronun.InitYomiHanVars(folders);
    pronun.Convert(*text, kirogi::EngineOptions{});
    if (const std::error_code ec = pronun.MakeWorkFile()) {
        std::cerr << "write_step_report: " << pronun.WorkHTMLFile() << ": " << ec.message() << '\n';
        return 1;
    }
    std::cout << pronun.WorkHTMLFile().string() << '\n';
    return 0;
}
