// The application core with every platform service and window faked, for tests of what it does as a whole.
#pragma once

#include <string>
#include <vector>

#include "app/app_core.h"
#include "fakes/fake_check_view.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_file_stamps.h"
#include "fakes/fake_file_store.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_process_list.h"
#include "fakes/fake_profile.h"
#include "fakes/fake_rx_view.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_tcp_link.h"
#include "fakes/fake_text_view.h"
#include "fakes/fake_worker.h"
#include "rx/rx_document.h"

namespace corvane::fakes {

struct AppCoreOverFakes {
    static constexpr char16_t kExe[] = u"C:\\Radio\\corvane.exe";

    FakeDesktop desktop;
    FakeProfile profile;
    FakeModulePath module{kExe};
    FakeShell shell;
    FakeMainWindow window;
    FakeRxView rx;
    rx::RxDocument rxPanel;                   // the RX pane's text, real
    FakeTextView rxPanelView{rxPanel.Text()};  // the pane's view in the RX window
    FakeProcessList processes;
    std::vector<std::string> journal;  // the link's, unread here
    FakeTcpLink tcp{journal};
    FakeFileStore files;
    FakeBackgroundJob background;
    FakeUtcClock clock;
    FakeFileStamps stamps{files};
    FakeWorker checkWorker;
    FakeCheckView checkView;
    app::AppCore core{{desktop, profile, module, shell, shell, processes, tcp, files, background, clock, stamps, checkWorker},
                      window.Parts(),
                      {rx, rxPanel},
                      {checkView, window}};
};

}  // namespace corvane::fakes
