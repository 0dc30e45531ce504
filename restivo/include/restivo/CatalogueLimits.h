#pragma once

#include <QtGlobal>

#include <chrono>

// What a catalogue fetch allows the server. A real catalogue is a few kilobytes that
// arrive within a second or two; a server that sends for ever, or hardly at all, must
// hold neither the start-up window nor the memory.
struct CatalogueLimits
{
    // A longer body ends the fetch as failed.
    qsizetype maxBodyBytes = 1024 * 1024;
    // The whole fetch, from connecting to the last byte.
    std::chrono::seconds total{120};
    // Slower than lowSpeedBytes a second for lowSpeedTime ends the fetch.
    long lowSpeedBytes = 100;
    std::chrono::seconds lowSpeedTime{30};
};
