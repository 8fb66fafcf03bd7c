/*
 * Collects the phrases that apply to a queue, in a fixed order, and joins them into one line. An
 * option the destination lacks reads as empty and adds nothing, so the result can be empty.
 */
#include "platform/printing/cups/cups_printer_status.h"

#include <vector>

namespace {

std::string Option(const cups_dest_t& dest, const char* name) {
  const char* value = cupsGetOption(name, dest.num_options, dest.options);
  return value ? value : "";
}

}  // namespace

std::string CupsPrinterStatus(const cups_dest_t& dest, bool describedByDriver) {
  std::vector<std::string> parts;
  const std::string state = Option(dest, "printer-state");
  if (state == "3") parts.push_back("準備完了");
  if (state == "4") parts.push_back("印刷中");
  if (state == "5") parts.push_back("停止");
  if (Option(dest, "printer-is-accepting-jobs") == "false") parts.push_back("ジョブを受け付けない");
  // The reasons may be a list of keywords with suffixes, so a substring search also finds
  // "offline-report".
  if (Option(dest, "printer-state-reasons").find("offline") != std::string::npos)
    parts.push_back("オフライン");
  if (!describedByDriver) parts.push_back("ドライバ情報なし（標準の用紙）");
  if (const std::string message = Option(dest, "printer-state-message"); !message.empty())
    parts.push_back(message);
  std::string status;
  // The separator goes in only once status has text, which keeps it from leading the line.
  for (const std::string& part : parts) status += (status.empty() ? "" : "、") + part;
  return status;
}
