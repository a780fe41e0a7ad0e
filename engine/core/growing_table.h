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
// A SparseTable<T, N> holds records that come into use one by one, in any order (a record
// per case or per tide level and direction): writing a record brings only that record into
// use, reading one that is not in use gives the cleared state, and clear() returns the
// records in use to the cleared state where they stand (a reference to one stays valid).
//
// Tables added to the engine's run state follow the same pattern: records with default
// member initializers equal to their cleared state, held in a GrowingTable or a
// SparseTable (or a std::vector) rather than a large std::array, and reset with clear() rather than by
// assigning a fresh copy of the whole table.
#pragma once
#include <algorithm>
#include <array>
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

template <class T, std::size_t N>
class SparseTable {
    static_assert(N > 0);

public:
    constexpr SparseTable() = default;
    SparseTable(const SparseTable& other) { copyFrom(other); }
    SparseTable& operator=(const SparseTable& other) {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    SparseTable(SparseTable&&) noexcept = default;
    SparseTable& operator=(SparseTable&&) noexcept = default;

    static constexpr std::size_t size() { return N; }

    bool inUse(std::size_t i) const { return i < N && records_[i] != nullptr; }

    T& operator[](std::size_t i) {
        if (i >= N) throw std::out_of_range("SparseTable: index beyond the capacity");
        if (!records_[i]) records_[i] = std::make_unique<T>();
        return *records_[i];
    }

    const T& operator[](std::size_t i) const {
        if (i >= N) throw std::out_of_range("SparseTable: index beyond the capacity");
        return records_[i] ? *records_[i] : cleared();
    }

    // Calls visit(record) for each record in use, in index order.
    template <class Visit>
    void forEachInUse(Visit visit) {
        for (auto& r : records_)
            if (r) visit(*r);
    }

    void clear() {
        for (auto& r : records_)
            if (r) {
                std::destroy_at(r.get());
                std::construct_at(r.get());
            }
    }

private:
    static const T& cleared() {
        static const T record{};
        return record;
    }

    void copyFrom(const SparseTable& other) {
        for (std::size_t i = 0; i < N; ++i)
            if (other.records_[i]) (*this)[i] = *other.records_[i];
    }

    std::array<std::unique_ptr<T>, N> records_{};
};

}  // namespace engine
