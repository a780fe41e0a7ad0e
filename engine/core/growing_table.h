// Storage of the engine's record tables that holds only the records a run has touched.
//
// A GrowingTable<T, N> stands where a fixed table of N records stood: its capacity N is
// still the limit the producers check (a record beyond it is a fatal input error of the
// producer, as before), but memory is taken in chunks of about a kilobyte as records come
// into use, so a run pays for the rows its data has and not for the capacity.
//
// - Writing a record (non-const operator[]) brings it and every record before it into use;
//   a record that comes into use is a default-constructed T, the cleared state.
// - Reading a record that is not in use (const operator[]) gives the cleared state, as the
//   untouched rest of a zeroed fixed table did.
// - A record keeps its address while the table grows: a reference taken from operator[]
//   stays valid until clear() or the table's end.
// - clear() returns the table to the cleared state in time proportional to the records in
//   use; the chunks are kept for the next fill.
//
// Tables added to the engine's run state follow the same pattern: records with default
// member initializers equal to their cleared state, held in a GrowingTable (or a
// std::vector) rather than a large std::array, and reset with clear() rather than by
// assigning a fresh copy of the whole table.
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

template <class T, std::size_t N, std::size_t Chunk = std::clamp<std::size_t>(1024 / sizeof(T), 1, N)>
class GrowingTable {
    static_assert(N > 0 && Chunk > 0);

public:
    GrowingTable() = default;
    GrowingTable(const GrowingTable& other) { copyFrom(other); }
    GrowingTable& operator=(const GrowingTable& other) {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    GrowingTable(GrowingTable&& other) noexcept
        : chunks_(std::move(other.chunks_)), used_(other.used_) {
        other.used_ = 0;
    }
    GrowingTable& operator=(GrowingTable&& other) noexcept {
        if (this != &other) {
            chunks_ = std::move(other.chunks_);
            used_ = other.used_;
            other.used_ = 0;
        }
        return *this;
    }

    static constexpr std::size_t capacity() { return N; }

    // Records in use: one past the highest record written since the last clear().
    std::size_t used() const { return used_; }

    T& operator[](std::size_t i) {
        if (i >= N) throw std::out_of_range("GrowingTable: index beyond the capacity");
        if (i >= used_) bringIntoUse(i + 1);
        return slot(i);
    }

    const T& operator[](std::size_t i) const {
        if (i >= N) throw std::out_of_range("GrowingTable: index beyond the capacity");
        if (i >= used_) return cleared();
        return slot(i);
    }

    void clear() { used_ = 0; }

private:
    static const T& cleared() {
        static const T record{};
        return record;
    }

    T& slot(std::size_t i) { return chunks_[i / Chunk][i % Chunk]; }
    const T& slot(std::size_t i) const { return chunks_[i / Chunk][i % Chunk]; }

    // Records used_ .. n - 1 come into use in the cleared state.
    void bringIntoUse(std::size_t n) {
        const std::size_t chunksNeeded = (n + Chunk - 1) / Chunk;
        while (chunks_.size() < chunksNeeded) chunks_.push_back(std::make_unique<T[]>(Chunk));
        for (std::size_t i = used_; i < n; ++i) slot(i) = T{};
        used_ = n;
    }

    void copyFrom(const GrowingTable& other) {
        if (other.used_ == 0) return;
        bringIntoUse(other.used_);
        for (std::size_t i = 0; i < other.used_; ++i) slot(i) = other.slot(i);
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t used_ = 0;
};

}  // namespace engine
