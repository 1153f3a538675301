// A walk over the active instances of a class, and the questions that can be asked of them.
#pragma once

#include <iterator>
#include <limits>
#include <vector>

#include "platform/instance.h"

namespace oozeholm {

struct Everything {
  constexpr bool operator()(const Instance&) const { return true; }
};

/// Visits in creation order, which also settles every tie. A walk skips what is destroyed on the
/// way and does not reach what is created on the way. It must not be kept beyond the frame.
template <class T, class Filter = Everything>
class Instances {
 public:
  class Iterator {
   public:
    explicit Iterator(const Instances& walk) : walk_(&walk), end_(walk.list_->size()) { skip(); }

    T& operator*() const { return static_cast<T&>(*(*walk_->list_)[index_]); }
    Iterator& operator++() {
      ++index_;
      skip();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index_ == end_; }

   private:
    void skip() {
      while (index_ < end_ && !((**this).active() && walk_->filter_(**this))) ++index_;
    }

    const Instances* walk_;
    std::size_t index_ = 0;
    std::size_t end_;
  };

  explicit Instances(const std::vector<Instance*>& list, Filter filter = {})
      : list_(&list), filter_(filter) {}

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  template <class Test>
  auto where(Test test) const {
    auto both = [filter = filter_, test](const T& each) { return filter(each) && test(each); };
    return Instances<T, decltype(both)>(*list_, both);
  }

  T* first() const {
    const Iterator start = begin();
    return start == end() ? nullptr : &*start;
  }

  bool any() const { return first() != nullptr; }

  int count() const {
    int total = 0;
    for (Iterator each = begin(); each != end(); ++each) ++total;
    return total;
  }

  /// By position, not by box.
  T* nearest(Point point) const {
    T* best = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (T& each : *this) {
      const double measure = squared_distance(point, each.position());
      if (measure < least) {
        least = measure;
        best = &each;
      }
    }
    return best;
  }

  /// The first whose box holds the point.
  T* at(Point point) const {
    return where([point](const T& each) { return each.box().contains(point); }).first();
  }

  /// The first that overlaps the instance, other than itself.
  T* touching(const Instance& instance) const {
    const Box box = instance.box();
    return where([&](const T& each) { return &each != &instance && each.box().overlaps(box); })
        .first();
  }

 private:
  const std::vector<Instance*>* list_;
  Filter filter_;
};

}  // namespace oozeholm
