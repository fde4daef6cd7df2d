#pragma once

#include <QStringList>

#include "common/shell/shell.h"

namespace tillora::shell {

// The test double: records the programs started and the pages opened; ending the program
// throws ProgramEnded.
class ShellDouble : public Backend {
  public:
    ShellDouble() { setBackend(this); }
    ~ShellDouble() override { setBackend(nullptr); }

    bool startProgram(const QString& path, Window) override {
        started << path;
        return startSucceeds;
    }
    bool openWebPage(const QString& address, Window window) override {
        pages << address;
        pageWindows << window;
        return true;
    }
    [[noreturn]] void endProgram(int code) override {
        ++ends;
        throw ProgramEnded{code};
    }

    QStringList started;
    QStringList pages;
    QList<Window> pageWindows;
    int ends = 0;
    bool startSucceeds = true;
};

}  // namespace tillora::shell
