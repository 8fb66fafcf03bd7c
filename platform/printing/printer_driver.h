// A printer driver: the device-mode defaults, merges, capability lists and
// device metrics of one printer, all computed from its PrinterModel.
//
// Every back end answers through this class; a back end whose private
// device-mode bytes carry something (CUPS keeps its media names there)
// overrides StampPrivate. Blocks are handled whole: the 156 public bytes
// followed by the model's driverExtra private bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer_model.h"

class PrinterDriver {
 public:
  explicit PrinterDriver(PrinterModel model);
  virtual ~PrinterDriver() = default;

  const PrinterModel& Model() const { return model_; }
  // dmSize + dmDriverExtra of the blocks this driver makes.
  size_t BlockSize() const;

  // The default device mode, BlockSize() bytes.
  std::vector<uint8_t> DefaultBlock() const;
  // The defaults with the fields that Input->dmFields marks and this driver
  // honours taken over where valid; the private bytes come from Input.
  // Input must hold BlockSize() bytes (the caller checks dmSize and
  // dmDriverExtra first: see AcceptsBlock).
  std::vector<uint8_t> Merge(const DEVMODEA& input) const;
  // Whether a block declares this driver's public and private sizes.
  bool AcceptsBlock(const DEVMODEA& block) const;
  // The block of Size bytes at Bytes as this driver prints with it: merged
  // when it holds and declares the driver's sizes, else the defaults (also
  // for a null Bytes).
  std::vector<uint8_t> Validate(const uint8_t* bytes, size_t size) const;

  // Whether Mode selects landscape and the driver honours DM_ORIENTATION.
  bool IsLandscape(const DEVMODEA& mode) const;
  // Metrics under Mode: the sheet turned for landscape, the resolution.
  DeviceCaps Metrics(const DEVMODEA& mode) const;
  // Metrics under the block of Size bytes at Bytes as Validate takes it. The
  // driver remembers them for the last block it was asked about: the printer
  // object asks for every page a document sets up.
  DeviceCaps BlockMetrics(const uint8_t* bytes, size_t size) const;
  // The paper and bin Mode selects; the defaults for codes the driver does
  // not list or fields it does not honour.
  const PaperModel& SelectedPaper(const DEVMODEA& mode) const;
  const BinModel* SelectedBin(const DEVMODEA& mode) const;

  const PaperModel* FindPaper(int code) const;
  const BinModel* FindBin(int code) const;

 protected:
  // Writes what the back end keeps in the private bytes for the settings of
  // Mode. The default leaves the bytes as they are.
  virtual void StampPrivate(const DEVMODEA& mode, uint8_t* privateBytes, size_t size) const;

 private:
  void Finish(std::vector<uint8_t>& block) const;

  struct MeasuredBlock {
    std::vector<uint8_t> bytes;
    DeviceCaps caps;
  };

  PrinterModel model_;
  mutable std::mutex measuredMutex_;
  mutable std::optional<MeasuredBlock> measured_;
};
