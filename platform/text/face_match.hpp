// Finding the face file for a family through fontconfig. fontconfig never
// fails a match, it substitutes; so the face it gives is checked against the
// family asked for or the face known to share that family's metrics.
#pragma once

#include <string>

namespace brelmo::platform::text {

struct FaceMatch {
  std::string file;
  int index = 0;  // the face within a collection file
  std::string family;
};

// The upright face of `family`, bold or regular. Throws PlatformError when
// fontconfig offers only an unrelated family, or not the weight asked for.
// Needs a FontLibrary share.
FaceMatch MatchFace(const std::string& family, bool bold);

}  // namespace brelmo::platform::text
