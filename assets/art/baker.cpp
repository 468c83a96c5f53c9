#include "art/baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/half_float.h"

namespace talven::art {
namespace {

constexpr double glyphDetail = 96;  // texels per em
// Distances are held to this many texels: enough to smooth an edge at any useful size, and for the
// renderer to tell that a cell of its grid is far from one.
constexpr double range = 16;
// Keeps the filtering of one field from reading its neighbour.
constexpr int gutter = 1;

struct Field {
  int width = 0, height = 0;
  std::vector<std::uint16_t> texels;

  auto operator<=>(const Field&) const = default;
};

// One shape on its way into the atlas, and the quad of the index that will describe it.
struct Job {
  Shape shape;
  AtlasQuad* quad = nullptr;
  Field field;
};

// The distances, positive inside, at the centres of a block of texels.
std::vector<float> sampleBlock(const Shape& shape, double detail, int left, int top, int width,
                               int height) {
  std::vector<float> depths;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width;) {
      const double depth = -shape.distance(Vec2{left + x + 0.5, top + y + 0.5} / detail) * detail;
      // Texels that must also be out of range need no sample. Bent distances may overstate.
      const int run = std::clamp(static_cast<int>((std::abs(depth) - range) * 0.6), 1, width - x);
      depths.insert(depths.end(), run, static_cast<float>(std::clamp(depth, -range, range)));
      x += run;
    }
  }
  return depths;
}

// Samples a job's shape and trims the field to its ink. A shape without ink leaves no field.
void sample(Job& job) {
  if (job.shape.empty()) return;
  const double detail = job.quad->texelsPerUnit;
  constexpr int margin = Atlas::padding + 1;
  const Bounds& bounds = job.shape.bounds();
  const int left = static_cast<int>(std::floor(bounds.min.x * detail)) - margin;
  const int top = static_cast<int>(std::floor(bounds.min.y * detail)) - margin;
  const int width = static_cast<int>(std::ceil(bounds.max.x * detail)) + margin - left;
  const int height = static_cast<int>(std::ceil(bounds.max.y * detail)) + margin - top;
  const std::vector<float> depths = sampleBlock(job.shape, detail, left, top, width, height);

  int firstX = width, lastX = -1, firstY = height, lastY = -1;
  for (int i = 0; i < width * height; ++i) {
    if (depths[i] <= 0) continue;
    firstX = std::min(firstX, std::max(i % width - margin, 0));
    lastX = std::max(lastX, std::min(i % width + margin, width - 1));
    firstY = std::min(firstY, std::max(i / width - margin, 0));
    lastY = std::max(lastY, std::min(i / width + margin, height - 1));
  }
  if (lastX < 0) return;

  job.field = {lastX - firstX + 1, lastY - firstY + 1};
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = firstX; x <= lastX; ++x) job.field.texels.push_back(toHalf(depths[y * width + x]));
  }
  job.quad->width = static_cast<std::uint16_t>(job.field.width);
  job.quad->height = static_cast<std::uint16_t>(job.field.height);
  job.quad->left = static_cast<float>((left + firstX) / detail);
  job.quad->top = static_cast<float>((top + firstY) / detail);
}

void sampleAll(std::vector<Job>& jobs) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) sample(jobs[i]);
    });
  }
}

// Pages that are filled shelf by shelf, which wastes little when the tallest fields come first.
class Pages {
 public:
  struct Spot {
    std::uint16_t page = 0, x = 0, y = 0;
  };

  Spot place(const Field& field) {
    if (std::max(field.width, field.height) > size) {
      throw std::runtime_error("A shape is larger than a page of the atlas");
    }
    if (x_ + field.width > size) startShelf(y_ + shelfHeight_);
    if (count_ == 0 || y_ + field.height > size) startPage();
    const auto page = texels_.end() - size * size;
    for (int y = 0; y < field.height; ++y) {
      std::copy_n(field.texels.begin() + y * field.width, field.width, page + (y_ + y) * size + x_);
    }
    const Spot spot{static_cast<std::uint16_t>(count_ - 1), static_cast<std::uint16_t>(x_),
                    static_cast<std::uint16_t>(y_)};
    x_ += field.width + gutter;
    shelfHeight_ = std::max(shelfHeight_, field.height + gutter);
    return spot;
  }

  std::uint16_t count() const { return count_; }
  std::string_view bytes() const {
    return {reinterpret_cast<const char*>(texels_.data()), texels_.size() * sizeof texels_[0]};
  }

 private:
  static constexpr int size = Atlas::pageSize;

  void startShelf(int y) { x_ = 0, y_ = y, shelfHeight_ = 0; }
  void startPage() {
    texels_.resize(texels_.size() + size * size, toHalf(-range));
    ++count_;
    startShelf(0);
  }

  std::vector<std::uint16_t> texels_;
  std::uint16_t count_ = 0;
  int x_ = 0, y_ = 0, shelfHeight_ = 0;
};

// Equal fields share one spot.
Pages pack(std::vector<Job>& jobs) {
  std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.field.height; });
  Pages pages;
  std::map<Field, Pages::Spot> spots;
  for (Job& job : jobs) {
    if (job.field.texels.empty()) continue;
    const auto [entry, isNew] = spots.try_emplace(std::move(job.field));
    if (isNew) entry->second = pages.place(entry->first);
    job.quad->page = entry->second.page;
    job.quad->x = entry->second.x;
    job.quad->y = entry->second.y;
  }
  return pages;
}

void listSprite(const std::vector<Frame>& frames, std::vector<AtlasIndex::Frame>& entries,
                std::vector<Job>& jobs) {
  entries.resize(frames.size());
  for (std::size_t f = 0; f < frames.size(); ++f) {
    entries[f].resize(frames[f].size());
    for (std::size_t l = 0; l < entries[f].size(); ++l) {
      const Layer& layer = frames[f][l];
      entries[f][l] = {.texelsPerUnit = static_cast<float>(layer.detail), .color = layer.color};
      jobs.push_back({layer.shape, &entries[f][l]});
    }
  }
}

void listType(const Typeface& typeface, AtlasIndex& index, std::vector<Job>& jobs) {
  char character = AtlasIndex::firstGlyph;
  for (AtlasIndex::Glyph& glyph : index.glyphs) {
    const Typeface::Letter& letter = typeface.letter(character++);
    glyph = {{.texelsPerUnit = glyphDetail}, static_cast<float>(letter.advance)};
    jobs.push_back({letter.shape, &glyph.quad});
  }
  for (std::size_t f = 0; f < fontCount; ++f) index.fonts[f] = metricsOf(static_cast<Font>(f));
}

void dropBlankLayers(AtlasIndex& index) {
  for (auto& frames : index.sprites) {
    for (auto& frame : frames) std::erase_if(frame, [](const auto& quad) { return !quad.width; });
  }
}

void write(const std::filesystem::path& path, std::string_view bytes) {
  // A running game has the old texels mapped, and would crash if that file were cut short.
  const std::string draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + draft);
  std::filesystem::rename(draft, path);
}

}  // namespace

void bakeAtlas(const Gallery& gallery, const Typeface& typeface,
               const std::filesystem::path& dataDir) {
  AtlasIndex index;
  std::vector<Job> jobs;
  for (std::size_t s = 0; s < spriteCount; ++s) {
    const std::vector<Frame>& frames = gallery.frames(static_cast<Sprite>(s));
    if (frames.empty()) throw std::runtime_error("Nothing draws " + std::string(spriteNames[s]));
    listSprite(frames, index.sprites[s], jobs);
  }
  listType(typeface, index, jobs);

  sampleAll(jobs);
  const Pages pages = pack(jobs);
  index.pageCount = pages.count();
  dropBlankLayers(index);

  write(dataDir / AtlasIndex::texelFileName, pages.bytes());
  write(dataDir / AtlasIndex::fileName, index.encode());
}

}  // namespace talven::art
