// How pushes and the logger's comings and goings change a field's light, and the mark it is drawn with.
#pragma once

#include "entry/entry_view.h"
#include "logger/logger_bridge.h"
#include "ui/light_mark.h"

namespace corvane::entry {

// The top window whose controls take the field's text.
constexpr logger::LoggerWindow WindowOf(fields::Field field) {
    return field == fields::Field::CallWKD ? logger::LoggerWindow::NewQso : logger::LoggerWindow::Contest;
}

constexpr Light LightAfterPush(logger::Delivery delivery) {
    switch (delivery) {
        case logger::Delivery::Delivered: return Light::Delivered;
        case logger::Delivery::InDoubt: return Light::InDoubt;
        case logger::Delivery::NotDelivered: break;
    }
    return Light::NotDelivered;
}

// A window that has gone holds nothing it took, and a text it never answered for is lost with it.
constexpr Light LightAfterWindowGone(Light light) {
    return light == Light::NeverPushed ? light : Light::NotDelivered;
}

// What the logger may not hold is pushed again when its window is back; a field never pushed is
// left to the logger (the heard number is read back from it).
constexpr bool NeedsCatchUp(Light light) { return light == Light::NotDelivered || light == Light::InDoubt; }

// What a save may press on: the logger holds the field's text, or the field is empty and was never
// pushed (the logger's control is left as the logger has it).
constexpr bool HeldForSave(Light light, bool empty) {
    return light == Light::Delivered || (light == Light::NeverPushed && empty);
}

// Each light its own pattern as a frame, so that it reads without its colour: solid (disc), dashed
// (cross), dotted (half disc).
constexpr ui::LightMark MarkOf(Light light) {
    switch (light) {
        case Light::NeverPushed: return ui::LightMark::None;
        case Light::Delivered: return ui::LightMark::Disc;
        case Light::NotDelivered: return ui::LightMark::Cross;
        case Light::InDoubt: return ui::LightMark::HalfDisc;
    }
    return ui::LightMark::None;
}

}  // namespace corvane::entry
