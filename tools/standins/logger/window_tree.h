// Describes a logger window as walk paths, surrounds each step with decoys, then creates the windows.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace standin_logger {

// "Class#k": the k-th direct child of that class, counted in creation (= z-) order.
struct Step {
  const wchar_t* className;
  int ordinal;
};

struct Node {
  std::wstring className;
  int id = 0;
  bool onTargetPath = false;  // gets the room; decoys are drawn as thin strips
  bool sealed = false;        // decoy chains may not add children here
  int thickness = 0;          // size along the parent's stacking direction; 0 = automatic
  std::wstring text;          // a target edit's label, or a container's window text
  std::vector<std::unique_ptr<Node>> children;

  Node& Append(const wchar_t* childClass, int childId);
};

class WindowTree {
 public:
  WindowTree(const wchar_t* rootClass, int firstDecoyId);

  Node& Root() { return root_; }
  int NextDecoyId() { return nextDecoyId_++; }

  void AddTarget(std::span<const Step> path, int id, const wchar_t* label);
  // For every step "C#k" of the path, makes C#(k-1) and C#(k+1) lead through the rest of the
  // path to a decoy, so a walk that miscounts anywhere ends on a decoy, never on the target.
  void AddDecoysAround(std::span<const Step> path);

  HWND Create(const wchar_t* caption, RECT frame) const;

 private:
  Node* Ensure(Node& from, std::span<const Step> path, bool targetPath);
  void CreateChildren(const Node& node, HWND hwnd, int depth) const;
  void CreateNode(const Node& node, HWND parent, RECT area, int depth) const;

  Node root_;
  int nextDecoyId_;
};

}  // namespace standin_logger
