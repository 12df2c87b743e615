// How the stand-in saves: at once, after asking its user a question, or slowly.
#include "save_mode.h"

namespace standin_logger {
namespace {

SaveMode g_mode = SaveMode::Plain;
unsigned g_slowMs = 0;
bool g_underWay = false;

}  // namespace

void SetSaveMode(SaveMode mode, unsigned slowMs) {
  g_mode = mode;
  g_slowMs = slowMs;
}

SaveMode CurrentSaveMode() { return g_mode; }
unsigned SlowSaveMs() { return g_slowMs; }
bool SaveUnderWay() { return g_underWay; }
void SetSaveUnderWay(bool underWay) { g_underWay = underWay; }

}  // namespace standin_logger
