// Turns walk paths into a window tree with decoys, and lays it out so every target is readable.
#include "window_tree.h"

#include <algorithm>
#include <vector>

#include "window_classes.h"

namespace standin_logger {
namespace {

// Grows a tree of nodes from paths of class names and ordinals, then turns it into real windows.
// AddTarget and AddDecoysAround both add nodes through Ensure, which creates missing siblings on
// the way and numbers them from one running counter. Create makes the top-level window; from there
// CreateChildren and CreateNode call each other down the tree, the first sharing out a parent's
// client area, the second making one window in its share. Create reads the tree as it stands, so
// nodes must be added before it runs.
constexpr int kPad = 3;
constexpr int kGap = 3;
constexpr int kLabelWidth = 200;
constexpr int kDecoyThickness = 18;
constexpr int kTargetEditHeight = 24;
constexpr int kTargetMemoHeight = 46;

bool IsLeaf(const Node& node) { return IsEditClass(node.className.c_str()); }

int CountChildren(const Node& node, const std::wstring& className) {
  return static_cast<int>(std::count_if(node.children.begin(), node.children.end(), [&](const auto& child) {
    return lstrcmpiW(child->className.c_str(), className.c_str()) == 0;
  }));
}

// Ordinals start at 1 and count within one class: among TPanel, TEdit, TPanel, the second TPanel
// is the third child. The countdown sits behind the class test, so other classes do not use it up.
Node* NthChild(Node& node, const std::wstring& className, int ordinal) {
  for (auto& child : node.children) {
    if (lstrcmpiW(child->className.c_str(), className.c_str()) == 0 && --ordinal == 0) return child.get();
  }
  return nullptr;
}

// Negative: takes a share of whatever room is left.
int Demand(const Node& node) {
  if (node.thickness > 0) return node.thickness;
  if (!node.onTargetPath) return kDecoyThickness;
  if (!IsLeaf(node)) return -1;
  return (EditStyleFor(node.className.c_str()) & ES_MULTILINE) ? kTargetMemoHeight : kTargetEditHeight;
}

HMENU AsMenu(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

}  // namespace

// The returned reference stays valid as more children are added, because the vector holds pointers
// and its growth does not move the nodes.
Node& Node::Append(const wchar_t* childClass, int childId) {
  children.push_back(std::make_unique<Node>());
  children.back()->className = childClass;
  children.back()->id = childId;
  return *children.back();
}

WindowTree::WindowTree(const wchar_t* rootClass, int firstDecoyId) : nextDecoyId_(firstDecoyId) {
  root_.className = rootClass;
  root_.onTargetPath = true;
}

// Creates whatever the path lacks: a step to the third TPanel under a node that has one adds two,
// and the walk goes on from the last. Returns null at a sealed node, even if the wanted child
// exists; nodes added before that point stay in the tree.
Node* WindowTree::Ensure(Node& from, std::span<const Step> path, bool targetPath) {
  Node* node = &from;
  for (const Step& step : path) {
    if (node->sealed) return nullptr;
    while (CountChildren(*node, step.className) < step.ordinal) node->Append(step.className, NextDecoyId());
    node = NthChild(*node, step.className, step.ordinal);
    if (targetPath) node->onTargetPath = true;
  }
  return node;
}

void WindowTree::AddTarget(std::span<const Step> path, int id, const wchar_t* label) {
  Node* target = Ensure(root_, path, true);
  if (target == nullptr) return;
  target->id = id;
  target->text = label;
}

// For the path A#2, B#1 this adds A#1/B#1 and A#3/B#1, then B#2 under A#2; ordinal 0 is skipped.
// Making sibling k+1 also makes sibling k, so the step down at the end of the loop finds its node
// unless a sealed one blocked the detour.
void WindowTree::AddDecoysAround(std::span<const Step> path) {
  Node* node = &root_;
  for (size_t i = 0; i < path.size() && node != nullptr; ++i) {
    for (int wrong : {path[i].ordinal - 1, path[i].ordinal + 1}) {
      if (wrong < 1) continue;
      std::vector<Step> detour{{path[i].className, wrong}};
      detour.insert(detour.end(), path.begin() + static_cast<std::ptrdiff_t>(i) + 1, path.end());
      Ensure(*node, detour, false);
    }
    node = NthChild(*node, path[i].className, path[i].ordinal);
  }
}

HWND WindowTree::Create(const wchar_t* caption, RECT frame) const {
  HWND hwnd = CreateWindowExW(0, root_.className.c_str(), caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                              frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  if (hwnd != nullptr) CreateChildren(root_, hwnd, 0);
  return hwnd;
}

// Stacks the children along one axis, alternating axis by depth so nesting stays visible;
// rows of edits always stack vertically so they read like a form.
void WindowTree::CreateChildren(const Node& node, HWND hwnd, int depth) const {
  if (node.children.empty()) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  const bool vertical =
      depth % 2 == 0 || std::any_of(node.children.begin(), node.children.end(), [](const auto& c) { return IsLeaf(*c); });
  const int along = vertical ? client.bottom : client.right;
  const int across = vertical ? client.right : client.bottom;
  const int count = static_cast<int>(node.children.size());
  const int room = std::max(0, along - 2 * kPad - kGap * (count - 1));

  int fixedSum = 0;
  int flexCount = 0;
  for (const auto& child : node.children) {
    const int demand = Demand(*child);
    if (demand < 0) {
      ++flexCount;
    } else {
      fixedSum += demand;
    }
  }
  // Fixed children get at most half the room when a flexible one needs space. With 60 pixels, two
  // decoys of 18 and one flexible child, the decoys share 30 and get 18 * 30 / 36 = 15 each, and
  // the flexible child gets the other 30.
  const int fixedRoom = std::min(fixedSum, flexCount > 0 ? room / 2 : room);
  const int flexSize = flexCount > 0 ? (room - fixedRoom) / flexCount : 0;

  int pos = kPad;
  for (const auto& child : node.children) {
    const int demand = Demand(*child);
    const int size = demand < 0 ? flexSize : (fixedSum > 0 ? demand * fixedRoom / fixedSum : 0);
    const RECT area = vertical ? RECT{kPad, pos, across - kPad, pos + size} : RECT{pos, kPad, pos + size, across - kPad};
    CreateNode(*child, hwnd, area, depth + 1);
    pos += size + kGap;
  }
}

void WindowTree::CreateNode(const Node& node, HWND parent, RECT area, int depth) const {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const wchar_t* className = node.className.c_str();
  if (IsLeaf(node)) {
    if (!node.text.empty()) {
      // The label is an extra "Static" child; no walk counts that class.
      CreateWindowExW(0, L"STATIC", node.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, area.left, area.top + 3,
                      kLabelWidth, area.bottom - area.top - 3, parent, nullptr, instance, nullptr);
      area.left += kLabelWidth + 4;
    }
    CreateWindowExW(WS_EX_CLIENTEDGE, className, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | EditStyleFor(className),
                    area.left, area.top, area.right - area.left, area.bottom - area.top, parent, AsMenu(node.id),
                    instance, nullptr);
    return;
  }
  HWND hwnd = CreateWindowExW(0, className, node.text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN |
                              WS_CLIPSIBLINGS, area.left, area.top, area.right - area.left, area.bottom - area.top,
                              parent, AsMenu(node.id), instance, node.onTargetPath ? nullptr : kDecoyCreateParam);
  // CreateChildren has already raised the depth, so it is passed on unchanged; raising it again
  // would stop the axes from alternating.
  if (hwnd != nullptr) CreateChildren(node, hwnd, depth);
}

}  // namespace standin_logger
