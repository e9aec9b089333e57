// The trap of the year load and the run entry: it recovers from a bad file name,
// a drive that is not ready and a missing file, and hands every other error on
// to the general error handler.
#pragma once

#include "numbers/runtime_error.h"
#include "screens/log/retried_step.h"
#include "screens/log/year_prompt.h"
#include "services/program.h"

namespace sm::log {

class FileErrorHandler {
  public:
    // The use of the year file its caller works on: the year asked again after a
    // bad name is for that use.
    FileErrorHandler(Program& program, YearUse use) : m_program(program), m_use(use) {}

    // 64: asks for the year again, then Retry. 71: C Retry, Q ends the program at
    // once. 53: lists the year files; O asks for the year and gives Retry, N asks
    // for the year, opens that file for a new year and gives GoOn: the caller then
    // goes on at the run entry's run-type question with the file open. Anything
    // else: HandOn.
    TrapDecision operator()(const numbers::RuntimeError& error);

  private:
    TrapDecision bad_file_name();
    TrapDecision disk_not_ready();
    TrapDecision file_not_found();
    // One key, read and turned to upper case; an extended key arrives as two.
    char read_choice_key();

    Program& m_program;
    YearUse m_use;
};

} // namespace sm::log
