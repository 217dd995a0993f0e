#pragma once
#include <string>
#include <vector>

// The dialogs seam: the modal message box every error report goes through.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void show(const std::string& text) = 0;
};

// Messages written to stderr instead of boxes, and kept for whoever asks.
class LoggedDialogs : public Dialogs {
 public:
  void show(const std::string& text) override;
  std::vector<std::string> messages;
  bool echo = true;  // also write each message to stderr
};
