/*
 * Puts the program-wide printers on a recording backend for each test and removes it afterwards,
 * so that tests read what was printed from rec.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "support/fixture.h"

namespace tillora::devices::test {

// The program-wide printers on a fresh recording backend with three printers.
class RecordingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two names differ only in case and have different ports, so exact and caseless searches
        // can be told apart.
        rec = RecordingBackend::install({
            {"Bill Printer", "EPSON TM-T88IV", "USB001"},
            {"Generic / Text Only", "Generic / Text Only", "LPT1:"},
            {"bill printer", "Star TSP100", "USB002"},
        });
    }
    void TearDown() override { setBackend(nullptr); }

    Printers& p() { return printers(); }
    std::shared_ptr<RecordingBackend> rec;
};

}  // namespace tillora::devices::test
