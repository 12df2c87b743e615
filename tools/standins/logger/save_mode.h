// How the stand-in saves: at once, after asking its user a question, or slowly.
#pragma once

namespace standin_logger {

enum class SaveMode { Plain, AskFirst, Slow };

void SetSaveMode(SaveMode mode, unsigned slowMs = 0);
SaveMode CurrentSaveMode();
unsigned SlowSaveMs();

// True from the click on Save until the QSO is stored (or the question answered No).
bool SaveUnderWay();
void SetSaveUnderWay(bool underWay);

// The question a save asks in AskFirst mode; tests answer it by this title.
constexpr wchar_t kSaveQuestionTitle[] = L"Quorlog stand-in - duplicate";
constexpr wchar_t kSaveQuestionText[] = L"This station is already in the log. Save the QSO anyway?";

}  // namespace standin_logger
