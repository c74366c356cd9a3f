// Every folder of the program includes only its own headers and those of the
// layers it links, directly or through the layers they link. Every library
// has the project root as its include path, so an include of a header-only
// unit of a layer above would compile and break the layering unseen; this
// test reads the layers as the build made them (tests/CMakeLists.txt) and
// every quoted include of their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rl::test {
namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;
  std::vector<std::string> links;
};

std::map<std::string, Layer> readLayers() {
  std::map<std::string, Layer> layers;
  std::ifstream in(ROUNDLEDGER_LAYERS);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    Layer layer;
    words >> name >> layer.folder;
    for (std::string link; words >> link;)
      layer.links.push_back(link);
    layers[name] = layer;
  }
  return layers;
}

// The layer's own name and every layer it reaches through its links.
std::set<std::string> reachable(const std::map<std::string, Layer> &layers,
                                const std::string &from) {
  std::set<std::string> seen;
  std::vector<std::string> todo{from};
  while (!todo.empty()) {
    const std::string name = todo.back();
    todo.pop_back();
    if (!layers.count(name) || !seen.insert(name).second) continue;
    for (const std::string &link : layers.at(name).links)
      todo.push_back(link);
  }
  return seen;
}

TEST(IncludeDirection, EveryIncludeNamesItsOwnLayerOrOneItLinks) {
  const auto layers = readLayers();
  ASSERT_GT(layers.size(), 10u) << "the layer map " << ROUNDLEDGER_LAYERS << " is missing";
  std::map<std::string, std::string> layerOfFolder;
  for (const auto &[name, layer] : layers)
    layerOfFolder[layer.folder] = name;

  const fs::path root = ROUNDLEDGER_SOURCE;
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  for (const auto &[name, layer] : layers) {
    const std::set<std::string> allowed = reachable(layers, name);
    for (const auto &entry : fs::directory_iterator(root / layer.folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ifstream source(entry.path());
      std::string line;
      for (int number = 1; std::getline(source, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const fs::path included = match[1].str();
        if (!fs::exists(root / included)) continue; // generated (the version header)
        const auto owner = layerOfFolder.find(included.parent_path().string());
        const std::string where = fs::relative(entry.path(), root).string() + ":" +
                                  std::to_string(number) + " includes " + included.string();
        if (owner == layerOfFolder.end())
          ADD_FAILURE() << where << ", which is in no layer of the program";
        else if (!allowed.count(owner->second))
          ADD_FAILURE() << where << ": " << name << " does not link " << owner->second;
      }
    }
  }
}

} // namespace
} // namespace rl::test
