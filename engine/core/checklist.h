// The input check list: every input of the run with its labels, as the engine read it from
// the condition file, written before any calculation step.
//
// The listing sections append UTF-8 text ("\n" line ends) to one check-list text. A line
// whose first character is "@" is a separator: it starts the next page form and is never
// printed. The frame writes the text to CHKLIST.TMP, counts the lines of every form into
// CHKCNT.TMP, cuts the text into the page forms CHKLST<k>.PFM, writes the page file
// "%02dCHKLST.PDT" listing the forms and then the tables (wall composition, partial
// factors, anchors) in page markup, and writes the same content as plain text into
// CHECKLIST.TXT for the user.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/checklist_format.h"

namespace platform {
class Notifier;
}

namespace engine {

// Appends cformat(format, args) to the text. The box of a number that cannot be printed
// reads the text so far (TextInProgress) for the number's line and its headings.
inline void emit(std::string& out, std::string_view format, std::initializer_list<FmtArg> args = {}) {
    appendFormatted(out, format, args);
}

// ---- Frame ----

// The whole check list in the program folder (declared with the other steps in steps.h).
int writeInputCheckList();
// The same in a given folder; a file that cannot be created is told as an output not
// written (tellOutputNotWritten) and the check list stops there; the run goes on.
int writeInputCheckListIn(const std::filesystem::path& folder);

// The check-list text of all listing sections, in their order and by their choice.
std::string buildCheckListText();
// The page-variant and text-variant tables that follow the forms.
std::string buildCheckListPageTables();
std::string buildCheckListTextTables();

// The steps of the frame, each on the files of `folder`; false when a file cannot be
// opened or created (its name in `failedFile`).
bool writeCheckListText(const std::filesystem::path& folder, std::string* failedFile = nullptr);
bool countCheckListLines(const std::filesystem::path& folder, std::string* failedFile = nullptr);
bool writeCheckListPages(const std::filesystem::path& folder, std::string* failedFile = nullptr);
bool writeCheckListTextFile(const std::filesystem::path& folder, std::string* failedFile = nullptr);

// ---- Listing sections (each begins with its separator line) ----

void listDesignConditions(std::string& out);
void listWavesPort(std::string& out);
void listWavesFishingPort(std::string& out);
void listWavesFishingPortGoda(std::string& out);
void listTsunamiConditions(std::string& out);
void listLimitStateWaves(std::string& out);
void listFatigueWaves(std::string& out);
void listLimitStateForces(std::string& out);
void listGroundConditions(std::string& out);
void listCheckPoints(std::string& out);
void listOtherForces(std::string& out);
void listDimensionPoints(std::string& out);
void listWaveIntensities(std::string& out);
void listTsunamiIntensities(std::string& out);

// ---- Tables (page variant in page markup, text variant as plain text) ----

int writeWallCompositionPage(std::string& page);
int writeWallCompositionText(std::string& text);
// heading 0: the check-list page; 1: the input conditions page.
int writeH19FactorPage(std::string& page, int heading);
int writeH30FactorPage(std::string& page, int heading);
int writeAnchorTablePage(std::string& page);
int writeH19FactorText(std::string& text);
int writeH30FactorText(std::string& text);
int writeAnchorTableText(std::string& text);

// ---- Helpers shared by the writers ----

// The name of an H19 material class 0..3, page variant ("γ$SRC$Z" ...) or plain ("γRC" ...).
std::string materialClassPageName(int materialClass);
std::string materialClassTextName(int materialClass);
// The row count ("$R") of a block's group on the wall-composition page; `first` is 1 for
// the first listed block.
int wallCompositionRowCount(int slot, int first);
// Whether an action (0 wave, 1 earthquake, 2 tsunami) has a switched-on case.
bool actionInUse(int action);
// A design-state title cut for the H19 tables: the longest head of at most 14 bytes, and
// the rest.
void splitStateTitle(const std::string& title, std::string& first, std::string& second);

}  // namespace engine
