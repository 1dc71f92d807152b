namespace HotFix_Tessary.models.vo
{
    public class Terrain
    {
        public int id;//
        public string name;//
        public int walkable;//1: can be walked on
        public string prop;//the template that stands on it
        public int speed;//percent
    }
}
