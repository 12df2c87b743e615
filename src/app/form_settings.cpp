// The three windows' stored values: what their creation and close read and write, and what each
// key binds to (the window's position or one of its controls), from one table.
#include "app/form_settings.h"

#include <array>
#include <cstddef>

#include "app/window_ids.h"

namespace corvane::app {
namespace {

enum class Target { Top, Left, Control };

struct Binding {
    Setting setting;
    Target target;
    int control = 0;
};

constexpr std::size_t kMostBindings = 5;

struct FormPlan {
    SettingsForm form;
    SettingsAccess created, closed;
    std::array<Binding, kMostBindings> bindings;
};

using S = Setting;
// The main window's decoder paths bind to the Start items that launch them: read at start-up,
// used until the next start, never written by the main window.
constexpr std::array kForms{
    FormPlan{SettingsForm::Main, SettingsAccess::MainCreated, SettingsAccess::MainClosed,
             {{{S::MainTop, Target::Top},
               {S::MainLeft, Target::Left},
               {S::MainHide, Target::Control, ids::kCbHide},
               {S::MrpPath, Target::Control, ids::kMenuStartMrp40},
               {S::SkimmerPath, Target::Control, ids::kMenuStartSkimmer}}}},
    FormPlan{SettingsForm::Settings, SettingsAccess::SettingsCreated, SettingsAccess::SettingsClosed,
             {{{S::SettingsTop, Target::Top},
               {S::SettingsLeft, Target::Left},
               {S::MrpPath, Target::Control, ids::kEdPathMRP},
               {S::SkimmerPath, Target::Control, ids::kEdPathCWSkimmer}}}},
    FormPlan{SettingsForm::Rx, SettingsAccess::RxCreated, SettingsAccess::RxClosed,
             {{{S::RxTop, Target::Top}, {S::RxLeft, Target::Left}}}},
};

const FormPlan& PlanOf(SettingsForm form) {
    for (const FormPlan& plan : kForms) {
        if (plan.form == form) return plan;
    }
    // Every form has a row; reaching here means the table lost one.
    return kForms.front();
}

// One access's keys, each taken to or from what it binds to.
class BoundForm : public SettingsHolder {
public:
    BoundForm(const FormPlan& plan, ui::PlacedWindow& window, FormControls* controls)
        : plan_(plan), window_(window), controls_(controls) {}

    void Apply(Setting setting, const SettingValue& value) override {
        const Binding& binding = Of(setting);
        if (binding.target == Target::Control) {
            if (controls_) controls_->SetControlValue(binding.control, value);
            return;
        }
        ui::TopLeft at = window_.RestoredTopLeft();
        (binding.target == Target::Top ? at.top : at.left) = std::get<std::int32_t>(value);
        window_.MoveTopLeft(at);
    }

    SettingValue Current(Setting setting) override {
        const Binding& binding = Of(setting);
        if (binding.target == Target::Control) return controls_ ? controls_->ControlValue(binding.control) : std::int32_t{0};
        const ui::TopLeft at = window_.RestoredTopLeft();
        return binding.target == Target::Top ? at.top : at.left;
    }

private:
    const Binding& Of(Setting setting) const {
        for (const Binding& binding : plan_.bindings) {
            if (binding.setting == setting) return binding;
        }
        // An access carries only keys its form binds; reaching here means the tables disagree.
        return plan_.bindings.front();
    }

    const FormPlan& plan_;
    ui::PlacedWindow& window_;
    FormControls* controls_;
};

}  // namespace

void FormSettings::FormCreate(SettingsForm form, ui::PlacedWindow& window, FormControls* controls) {
    const FormPlan& plan = PlanOf(form);
    BoundForm bound(plan, window, controls);
    RunSettingsAccess(plan.created, bound, profile_, module_);
}

void FormSettings::FormClose(SettingsForm form, ui::PlacedWindow& window, FormControls* controls) {
    const FormPlan& plan = PlanOf(form);
    BoundForm bound(plan, window, controls);
    RunSettingsAccess(plan.closed, bound, profile_, module_);
}

}  // namespace corvane::app
