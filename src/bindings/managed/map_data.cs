// The half of MapData that game code keeps to itself.
using System.Collections.Generic;

namespace Map {
  public partial class MapData {
    Dictionary<string, GridData> gridDataDictionary;
    bool cellsTaken;

    // The cells by their keys, in the order in which they were added. The first read takes them
    // over from the host, so that this is the map's one dictionary and a change made through it
    // stays.
    public Dictionary<string, GridData> GridDataDictionary {
      get {
        if (!cellsTaken) {
          gridDataDictionary = TakeCells();
          cellsTaken = true;
        }
        return gridDataDictionary;
      }
      set {
        gridDataDictionary = value;
        cellsTaken = true;
      }
    }
  }
}
