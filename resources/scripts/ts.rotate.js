/* Corvela rotate plug-in: $(selector).bdmrotate(angle) and the animatable "rotate" property */
(function($)
{
   function setRotation(element, angle)
   {
      var value = 'rotate(' + angle + 'deg)';
      element.style.webkitTransform = value;
      element.style.msTransform = value;
      element.style.transform = value;
      $.data(element, 'bdmrotate', angle);
   }

   function getRotation(element)
   {
      var angle = $.data(element, 'bdmrotate');
      return typeof angle === 'number' ? angle : 0;
   }

   $.fn.bdmrotate = function(angle)
   {
      if (angle === undefined)
      {
         return this.length ? getRotation(this[0]) : 0;
      }
      var degrees = parseFloat(angle) || 0;
      return this.each(function()
      {
         setRotation(this, degrees);
      });
   };

   $.fx.step.rotate = function(fx)
   {
      if (!fx.bdmrotateStarted)
      {
         fx.start = getRotation(fx.elem);
         fx.end = parseFloat(fx.end) || 0;
         fx.bdmrotateStarted = true;
      }
      setRotation(fx.elem, fx.start + (fx.end - fx.start) * fx.pos);
   };
})(jQuery);
