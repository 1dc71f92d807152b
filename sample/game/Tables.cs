// The files of the two editors. The build puts them into the assembly, so a patch brings them too.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Xml;

namespace HotFix_Tessary {
  static class Tables {
    public static string ReadText(string fileName) {
      using (var reader = new StreamReader(typeof(Tables).Assembly.GetManifestResourceStream(fileName)))
        return reader.ReadToEnd();
    }

    // `Row` is the class that the table editor generates beside the table.
    public static IEnumerable<Row> Read<Row>() where Row : class, new() {
      var table = new XmlDocument();
      table.LoadXml(ReadText(typeof(Row).Name + ".xml"));
      foreach (XmlElement item in table.DocumentElement) {
        var row = new Row();
        foreach (var field in typeof(Row).GetFields()) {
          string text = item.GetAttribute(field.Name);
          field.SetValue(row, Convert.ChangeType(text, field.FieldType, CultureInfo.InvariantCulture));
        }
        yield return row;
      }
    }
  }
}
